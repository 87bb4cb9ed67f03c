// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo history of one project. It does not watch single edits: it keeps
// the project as it was at the last step (the baseline) and, when told that a
// step is over, records what differs from it - the entries changed, before
// and after, and the program-change table. However many writes an edit made
// (every move of a drag, every key of a rename) they become one step.

#include "library/Records.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace klv {

class UndoHistory {
public:
    static constexpr std::size_t kDefaultLimit = 500;

    explicit UndoHistory(std::size_t limit = kDefaultLimit);

    // Forgets every step: `p` as it is now is the state of its file.
    void reset(const Project& p, int slot);

    // Ends a step: what changed since the last one becomes one step (none when
    // nothing did). `slot` is the current slot. True when a step was recorded.
    bool checkpoint(const Project& p, int slot);
    // Ends a step in which entries were replaced as a whole (a move, a drop,
    // a paste, a favourite, Receive All), taking the patch of `slotBefore` to
    // `slot`: a step of its own, whatever was current when it began.
    bool replaced(const Project& p, int slotBefore, int slot);

    // Takes `p` as it is now without a step: corrections the program makes on
    // its own while showing a patch are no edit of the user's.
    void settle(const Project& p, int slot);

    struct Restored {
        int slot;      // the slot to show
        bool replaced; // the step replaced entries as a whole
    };
    // Undoes the last step, ending the edits under way first; nothing when
    // there was nothing to undo.
    std::optional<Restored> undo(Project& p, int slot);
    // Does the step undone last again.
    std::optional<Restored> redo(Project& p, int slot);

    bool canUndo(const Project& p) const;
    // An edit since the last undo is a new step: there is nothing to redo then.
    bool canRedo(const Project& p) const;

    // The project was written to its file as it is now.
    void markSaved(const Project& p, int slot);
    // Whether the project is as its file holds it (or as it was opened).
    bool isClean(const Project& p) const;

    std::size_t undoCount() const { return position_; }
    std::size_t redoCount() const { return steps_.size() - position_; }

private:
    struct SlotChange {
        int slot = 0;
        PatchEntry before;
        PatchEntry after;
    };
    struct Step {
        std::vector<SlotChange> slots;
        bool tableChanged = false;
        PcTable tableBefore{};
        PcTable tableAfter{};
        int slotBefore = -1; // the current slot when the step began
        int slotAfter = -1;  // ... and when it ended
        bool replaced = false;
    };

    bool record(const Project& p, int slot, bool replaced);
    bool pending(const Project& p) const;
    void takeBaseline(const Project& p, int slot);
    static int slotToShow(const Step& s, bool undoing, int current);

    std::size_t limit_;
    std::vector<Step> steps_;
    std::size_t position_ = 0;               // steps_[0, position_) are done
    std::optional<std::size_t> saved_ = 0;   // the position the file holds; none when no longer reachable
    std::array<PatchEntry, kSlotCount> base_{};
    PcTable baseTable_{};
    int baseSlot_ = -1;
};

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/UndoHistory.h"

#include <algorithm>

namespace klv {

// A limit of 0 is raised to 1; otherwise record would drop each step right after adding it.
UndoHistory::UndoHistory(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}

// Position 0 with saved_ at 0 and a fresh baseline makes isClean true at once.
void UndoHistory::reset(const Project& p, int slot) {
    steps_.clear();
    position_ = 0;
    saved_ = 0;
    takeBaseline(p, slot);
}

void UndoHistory::takeBaseline(const Project& p, int slot) {
    base_ = p.Entries;
    baseTable_ = p.pcTable;
    baseSlot_ = slot;
}

bool UndoHistory::pending(const Project& p) const { return p.pcTable != baseTable_ || p.Entries != base_; }

bool UndoHistory::replaced(const Project& p, int slotBefore, int slot) {
    // Set before record, which copies baseSlot_ into the step's slotBefore. Whatever already
    // differs from the baseline joins this step, so earlier edits need a checkpoint first.
    baseSlot_ = slotBefore;
    return record(p, slot, true);
}

bool UndoHistory::checkpoint(const Project& p, int slot) { return record(p, slot, false); }

bool UndoHistory::record(const Project& p, int slot, bool replaced) {
    if (!pending(p)) {
        // With nothing changed the slot is still noted, so the next step begins where the user is
        // now.
        baseSlot_ = slot;
        return false;
    }
    Step s;
    for (std::size_t i = 0; i < kSlotCount; ++i)
        if (p.Entries[i] != base_[i]) s.slots.push_back({static_cast<int>(i), base_[i], p.Entries[i]});
    s.tableChanged = p.pcTable != baseTable_;
    s.tableBefore = baseTable_;
    s.tableAfter = p.pcTable;
    s.slotBefore = baseSlot_;
    s.slotAfter = slot;
    s.replaced = replaced;

    // A new step ends what could be redone; a file state among it is gone for good.
    steps_.resize(position_);
    // Saved at 3 and undone to 2, a new step discards state 3, so no position matches the file any
    // more. A save at 2 or below stays valid.
    if (saved_ && *saved_ > position_) saved_.reset();
    steps_.push_back(std::move(s));
    ++position_;
    if (steps_.size() > limit_) {
        steps_.erase(steps_.begin());
        --position_;
        // Dropping the oldest step shifts every position down by one: a save at 3 becomes 2, while
        // a save at 0 can no longer be reached by undoing.
        if (saved_) saved_ = *saved_ == 0 ? std::nullopt : std::optional<std::size_t>(*saved_ - 1);
    }
    takeBaseline(p, slot);
    return true;
}

// The test has to come before takeBaseline, after which nothing is pending. No step is added or
// removed, so what could be redone stays.
void UndoHistory::settle(const Project& p, int slot) {
    // Corrected values differ from what the file holds, for good.
    if (pending(p) && saved_ && *saved_ == position_) saved_.reset();
    takeBaseline(p, slot);
}

int UndoHistory::slotToShow(const Step& s, bool undoing, int current) {
    // A step that changed no patch (the learn table) leaves the shown one alone;
    // else the slot the user was at, when the step changed it, or one it changed.
    if (s.slots.empty()) return current;
    const auto changed = [&s](int slot) {
        return std::any_of(s.slots.begin(), s.slots.end(), [slot](const SlotChange& c) { return c.slot == slot; });
    };
    // For a move from slot 4 to slot 7 that changed both, undo shows 4 and redo shows 7. Had only
    // 7 changed, both would show 7.
    const int preferred = undoing ? s.slotBefore : s.slotAfter;
    const int other = undoing ? s.slotAfter : s.slotBefore;
    if (changed(preferred)) return preferred;
    if (changed(other)) return other;
    return s.slots.front().slot;
}

std::optional<UndoHistory::Restored> UndoHistory::undo(Project& p, int slot) {
    // Edits under way become a step first, and that step is the one undone here, so redo can bring
    // them back.
    checkpoint(p, slot);
    if (position_ == 0) return std::nullopt;
    const Step& s = steps_[--position_];
    for (const SlotChange& c : s.slots) p.Entries[static_cast<std::size_t>(c.slot)] = c.before;
    if (s.tableChanged) p.pcTable = s.tableBefore;
    const int show = slotToShow(s, true, slot);
    // Without a new baseline the restored values would look like an edit, and the next checkpoint
    // would record them as a step.
    takeBaseline(p, show);
    return Restored{show, s.replaced};
}

std::optional<UndoHistory::Restored> UndoHistory::redo(Project& p, int slot) {
    // If edits are pending, this records them and cuts off the steps ahead, so the test below
    // returns nothing, in agreement with canRedo.
    checkpoint(p, slot);
    if (position_ == steps_.size()) return std::nullopt;
    const Step& s = steps_[position_++];
    for (const SlotChange& c : s.slots) p.Entries[static_cast<std::size_t>(c.slot)] = c.after;
    if (s.tableChanged) p.pcTable = s.tableAfter;
    const int show = slotToShow(s, false, slot);
    takeBaseline(p, show);
    return Restored{show, s.replaced};
}

bool UndoHistory::canUndo(const Project& p) const { return position_ > 0 || pending(p); }

bool UndoHistory::canRedo(const Project& p) const { return position_ < steps_.size() && !pending(p); }

void UndoHistory::markSaved(const Project& p, int slot) {
    // Pending edits must become a step first, so that saved_ names a position which holds exactly
    // what was written.
    checkpoint(p, slot);
    saved_ = position_;
}

bool UndoHistory::isClean(const Project& p) const { return saved_ && *saved_ == position_ && !pending(p); }

} // namespace klv

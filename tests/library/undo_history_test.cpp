// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PatchMoves.h"
#include "library/UndoHistory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace klv;

namespace {

// What a user or a command does to a project, and what the program tells the
// history: a step ends, the project is saved, a shown patch is settled.
enum class Op { Param, Rename, Memo, Move, Learn, Step, StepFrom, Settle, Save, Undo, Redo };

// What `a`, `b` and `c` mean depends on `op`: slot, byte and value for Param, origin and target
// for Move, table row and slot for Learn, the row before and the row after for StepFrom. The
// helpers below put each number in its place, so write cases with them.
struct Act {
    Op op;
    int a = 0;
    int b = 0;
    int c = 0;
    std::string text{};
};

// `byte` indexes the entry's Data, and edit() casts `value` to eight bits, so it belongs in 0 to
// 255.
Act param(int slot, int byte, int value) { return {.op = Op::Param, .a = slot, .b = byte, .c = value}; }
Act rename(int slot, std::string name) { return {.op = Op::Rename, .a = slot, .text = std::move(name)}; }
Act memo(int slot, std::string text) { return {.op = Op::Memo, .a = slot, .text = std::move(text)}; }
Act move(int origin, int target) { return {.op = Op::Move, .a = origin, .b = target}; }
Act learn(int pc, int slot) { return {.op = Op::Learn, .a = pc, .b = slot}; }
Act step(int slot) { return {.op = Op::Step, .a = slot}; }
// Ends a step through replaced() instead of checkpoint() and names the row shown before it. With
// stepFrom(6, 2) an undo shows row 6, although the step before ended on row 0.
Act stepFrom(int before, int slot) { return {.op = Op::StepFrom, .a = before, .b = slot}; }
Act settle(int slot) { return {.op = Op::Settle, .a = slot}; }
Act save(int slot) { return {.op = Op::Save, .a = slot}; }
Act undo() { return {.op = Op::Undo}; }
Act redo() { return {.op = Op::Redo}; }

// Applies an edit to the project; false for the acts that talk to the history.
bool edit(Project& p, const Act& x) {
    // Bound before the switch, so for undo and redo too: `a` has to be a valid index into Entries
    // whatever the op, and the default of 0 sees to that where no slot is given.
    auto& e = p.Entries[static_cast<std::size_t>(x.a)];
    switch (x.op) {
    case Op::Param: e.Data[static_cast<std::size_t>(x.b)] = static_cast<std::uint8_t>(x.c); return true;
    case Op::Rename: e.Name = x.text; return true;
    case Op::Memo: e.Memo = x.text; return true;
    // The expected project is built with this same call, so a case with a move checks what the
    // history restores, not the order moveEntry itself produces.
    case Op::Move: moveEntry(p.Entries, x.a, x.b); return true;
    case Op::Learn: p.pcTable[static_cast<std::size_t>(x.a)] = static_cast<std::uint8_t>(x.b); return true;
    default: return false;
    }
}

// One script and the state it must leave. Everything is compared once, after the last act, so a
// script has to stop at the moment it examines; undoing and redoing the same move are therefore
// separate cases.
struct Case {
    const char* name;
    std::vector<Act> acts;
    std::vector<Act> expected; // the edits that make the expected project from a new one
    std::size_t undos;
    std::size_t redos;
    // Follows the place in the history, not the contents: a byte set to 4 and back to 0 in two
    // steps gives the values of a new project, yet that case expects false.
    bool clean;
    // When this is left empty the runner checks neither the slot nor `replaced`.
    std::optional<int> shown{}; // the slot the last undo or redo shows
    bool replaced = false;      // ... and whether its step replaced entries whole
};

// Designated initialisers have to follow the field order of Case. In the last case three steps
// meet four undos and four redos: the fourth of each finds nothing and changes nothing, so three
// undos remain, and slot 1 comes from the third redo, whose step ended on slot 1. Edits made
// before a step() count as one step, so two renames followed by step(0) add 1 to `undos`.
const Case kCases[] = {
    {.name = "a whole drag is one step",
     .acts = {settle(4), param(4, 10, 1), param(4, 10, 2), param(4, 10, 3), step(4), undo()},
     .expected = {}, .undos = 0, .redos = 1, .clean = true, .shown = 4},
    {.name = "redo brings the drag back",
     .acts = {settle(4), param(4, 10, 1), param(4, 10, 3), step(4), undo(), redo()},
     .expected = {param(4, 10, 3)}, .undos = 1, .redos = 0, .clean = false, .shown = 4},
    {.name = "steps are undone one at a time",
     .acts = {settle(1), param(1, 5, 7), step(1), rename(1, "Lead"), step(1), undo()},
     .expected = {param(1, 5, 7)}, .undos = 1, .redos = 1, .clean = false, .shown = 1},
    {.name = "undo ends the edit under way and undoes it",
     .acts = {settle(2), param(2, 3, 9), rename(2, "half typed"), undo()},
     .expected = {}, .undos = 0, .redos = 1, .clean = true, .shown = 2},
    {.name = "an edit after undo ends what could be redone",
     .acts = {param(0, 3, 1), step(0), undo(), param(0, 4, 2), step(0)},
     .expected = {param(0, 4, 2)}, .undos = 1, .redos = 0, .clean = false},
    {.name = "redo with an edit under way has nothing to redo",
     .acts = {param(0, 3, 1), step(0), undo(), param(0, 4, 2), redo()},
     .expected = {param(0, 4, 2)}, .undos = 1, .redos = 0, .clean = false},
    {.name = "undoing a move shows the row it came from",
     .acts = {rename(2, "three"), rename(5, "six"), step(0), settle(2), move(2, 5), step(5), undo()},
     .expected = {rename(2, "three"), rename(5, "six")}, .undos = 1, .redos = 1, .clean = false, .shown = 2},
    {.name = "a move up ended with its rows shows its origin on undo and its target on redo",
     .acts = {rename(6, "seven"), step(0), move(6, 2), stepFrom(6, 2), undo(), redo()},
     .expected = {rename(6, "seven"), move(6, 2)}, .undos = 2, .redos = 0, .clean = false, .shown = 2,
     .replaced = true},
    {.name = "a move up ended with its rows, undone, shows the row it came from",
     .acts = {rename(6, "seven"), step(0), move(6, 2), stepFrom(6, 2), undo()},
     .expected = {rename(6, "seven")}, .undos = 1, .redos = 1, .clean = false, .shown = 6, .replaced = true},
    {.name = "redoing a move shows the row it went to",
     .acts = {rename(2, "three"), step(0), settle(2), move(2, 5), step(5), undo(), redo()},
     .expected = {rename(2, "three"), move(2, 5)}, .undos = 2, .redos = 0, .clean = false, .shown = 5},
    {.name = "a row typed in the learn table is one step and keeps the patch shown",
     .acts = {settle(7), learn(5, 0), learn(5, 39), step(7), undo()},
     .expected = {}, .undos = 0, .redos = 1, .clean = true, .shown = 7},
    {.name = "a memo edit is undone",
     .acts = {settle(3), memo(3, "long tail\r\nfor pads"), step(3), undo()},
     .expected = {}, .undos = 0, .redos = 1, .clean = true, .shown = 3},
    {.name = "a paste (data, name, memo) is one step",
     .acts = {settle(6), param(6, 0, 2), param(6, 1, 3), rename(6, "Copied"), memo(6, "m"), step(6), undo()},
     .expected = {}, .undos = 0, .redos = 1, .clean = true, .shown = 6},
    {.name = "a drop into another row shows that row",
     .acts = {settle(0), param(9, 1, 2), rename(9, "Dropped"), step(9), undo()},
     .expected = {}, .undos = 0, .redos = 1, .clean = true, .shown = 9},
    {.name = "undo back to the saved state is clean, redo is changed again",
     .acts = {param(1, 3, 4), step(1), save(1), param(1, 3, 5), step(1), undo()},
     .expected = {param(1, 3, 4)}, .undos = 1, .redos = 1, .clean = true, .shown = 1},
    {.name = "redo away from the saved state is changed",
     .acts = {param(1, 3, 4), step(1), save(1), undo()},
     .expected = {}, .undos = 0, .redos = 1, .clean = false, .shown = 1},
    {.name = "a saved state undone and edited over is gone for good",
     .acts = {param(1, 3, 4), step(1), save(1), undo(), param(1, 3, 9), step(1), undo()},
     .expected = {}, .undos = 0, .redos = 1, .clean = false, .shown = 1},
    {.name = "the same values again are a step and stay changed",
     .acts = {param(1, 3, 4), step(1), param(1, 3, 0), step(1)},
     .expected = {}, .undos = 2, .redos = 0, .clean = false},
    {.name = "corrections while showing a patch are no step",
     .acts = {param(8, 3, 200), settle(8)},
     .expected = {param(8, 3, 200)}, .undos = 0, .redos = 0, .clean = false},
    {.name = "ending a step with nothing changed records nothing",
     .acts = {step(3), step(4), settle(5), step(5)},
     .expected = {}, .undos = 0, .redos = 0, .clean = true},
    {.name = "undo with nothing to undo changes nothing",
     .acts = {undo(), redo()},
     .expected = {}, .undos = 0, .redos = 0, .clean = true},
    {.name = "undo all, redo all",
     .acts = {param(0, 3, 1), step(0), rename(1, "b"), step(1), learn(0, 9), step(1), undo(), undo(), undo(), undo(),
              redo(), redo(), redo(), redo()},
     .expected = {param(0, 3, 1), rename(1, "b"), learn(0, 9)}, .undos = 3, .redos = 0, .clean = false, .shown = 1},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UndoHistoryCase : public ::testing::TestWithParam<Case> {};

// Plays the acts against a project and its history side by side, the way the program would, then
// builds the expected project by plain edits with no history involved and compares the two.
TEST_P(UndoHistoryCase, LeavesTheExpectedProject) {
    const Case& c = GetParam();
    Project p = newProject();
    UndoHistory h;
    h.reset(p, 0);
    // Stands in for the slot on screen. Steps, settles and saves set it, a successful undo or redo
    // moves it, and it is handed back to undo() and redo(), which may first have to end an edit
    // under way.
    int current = 0;
    std::optional<int> shown;
    bool replaced = false;
    for (const Act& x : c.acts) {
        // An edit changes the project alone. The history learns of it only when a later act hands
        // over the project.
        if (edit(p, x)) continue;
        switch (x.op) {
        case Op::Step: current = x.a; h.checkpoint(p, current); break;
        case Op::StepFrom:
            // Set before the call, since replaced() takes the row before the step from the act and
            // the row after it from `current`.
            current = x.b;
            h.replaced(p, x.a, current);
            break;
        case Op::Settle: current = x.a; h.settle(p, current); break;
        case Op::Save: current = x.a; h.markSaved(p, current); break;
        case Op::Undo:
            // An empty result means nothing was undone; the slot and the flag of the last
            // successful undo or redo then stay as they were.
            if (auto s = h.undo(p, current)) current = s->slot, shown = s->slot, replaced = s->replaced;
            break;
        case Op::Redo:
            if (auto s = h.redo(p, current)) current = s->slot, shown = s->slot, replaced = s->replaced;
            break;
        default: break;
        }
    }
    Project want = newProject();
    // The result is ignored, so an act in `expected` that is no edit would be skipped without a
    // word.
    for (const Act& x : c.expected) edit(want, x);
    EXPECT_EQ(p.Entries, want.Entries);
    EXPECT_EQ(p.pcTable, want.pcTable);
    EXPECT_EQ(h.undoCount(), c.undos);
    EXPECT_EQ(h.redoCount(), c.redos);
    EXPECT_EQ(h.isClean(p), c.clean);
    if (c.shown) {
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(replaced, c.replaced);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, UndoHistoryCase, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    // Parameterized test names may hold only letters, digits and underscores, so "a memo edit is
    // undone" becomes "a_memo_edit_is_undone". Two case names must still differ after this,
    // because GoogleTest refuses duplicates.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// No checkpoint is made here: canUndo(), canRedo() and isClean() are given the project so that
// they can notice edits not yet ended as a step.
TEST(UndoHistory, PendingEditsCountForUndoNotForRedo) {
    Project p = newProject();
    UndoHistory h;
    h.reset(p, 0);
    EXPECT_FALSE(h.canUndo(p));
    p.Entries[0].Name = "x";
    EXPECT_TRUE(h.canUndo(p));
    EXPECT_FALSE(h.isClean(p));
    // Takes back the unrecorded name and leaves it to be redone. If this failed, the checks on
    // canRedo() below would mean nothing, hence the ASSERT.
    ASSERT_TRUE(h.undo(p, 0).has_value());
    EXPECT_TRUE(h.canRedo(p));
    p.Entries[1].Name = "y";
    EXPECT_FALSE(h.canRedo(p)); // redoing now would drop the new edit
}

// With a limit of 3, five steps take the byte from its first value through 1, 2, 3, 4 and 5. Only
// the steps to 3, 4 and 5 are kept, so undoing them all ends at 2.
TEST(UndoHistory, KeepsTheLatestStepsUpToItsLimit) {
    Project p = newProject();
    UndoHistory h(3);
    h.reset(p, 0);
    for (int i = 1; i <= 5; ++i) {
        p.Entries[0].Data[3] = static_cast<std::uint8_t>(i);
        h.checkpoint(p, 0);
    }
    EXPECT_EQ(h.undoCount(), 3u);
    // Undoes until the history reports nothing left; the work is done in the condition.
    while (h.undo(p, 0).has_value()) {
    }
    EXPECT_EQ(p.Entries[0].Data[3], 2); // the two oldest steps are forgotten
    EXPECT_FALSE(h.isClean(p));         // and the file's state with them
}

// Resetting takes the project as it stands for the new starting point. It drops the recorded step
// but does not revert the memo, which is why "m" is still there at the end.
TEST(UndoHistory, ResetForgetsEverythingAndIsClean) {
    Project p = newProject();
    UndoHistory h;
    h.reset(p, 0);
    p.Entries[4].Memo = "m";
    h.checkpoint(p, 4);
    h.reset(p, 4);
    EXPECT_EQ(h.undoCount(), 0u);
    EXPECT_TRUE(h.isClean(p));
    EXPECT_FALSE(h.undo(p, 4).has_value());
    EXPECT_EQ(p.Entries[4].Memo, "m");
}

} // namespace

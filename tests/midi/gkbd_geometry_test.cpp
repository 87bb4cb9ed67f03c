// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/GkbdGeometry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace klv::gkbd;

namespace {

// Every size the buttons reach from the start size, smallest first.
std::vector<KeySize> reachableSizes() {
    // The walk goes down to the floor first and then up, so the list has the sizes bigger()
    // reaches from the floor, which need not be the ones it reaches from the start size.
    std::vector<KeySize> sizes;
    KeySize s;
    while (smaller(s) != s) s = smaller(s);
    // The floor is stored before the loop, which records a size only after a step up and would
    // miss it.
    sizes.push_back(s);
    while (bigger(s) != s) {
        s = bigger(s);
        sizes.push_back(s);
    }
    return sizes;
}

} // namespace

// A default KeySize is the start size. The 120 notes hold 70 white keys, so the image is 70 * 10
// pixels wide plus one column for the closing border: 701.
TEST(GkbdGeometry, StartSizeAndItsBlackKeys) {
    const KeySize s;
    EXPECT_EQ(s.keyWidth, 10);
    EXPECT_EQ(s.keyHeight, 80);
    EXPECT_EQ(s.blackHalfWidth(), 3);
    EXPECT_EQ(s.blackHeight(), 49);
    EXPECT_EQ(imageWidth(s), 701);
    EXPECT_EQ(imageHeight(s), 80);
}

// Each expected height is nine tenths of the one before, rounded: 72, 64.8 to 65, 58.5 to 59. The
// last two steps check that the height stops together with the width; it stays at 48 although the
// width alone has settled at 5.
TEST(GkbdGeometry, SmallerStepsDownToFiveThenStops) {
    KeySize s;
    const int widths[] = {9, 8, 7, 6, 5, 5, 5};
    const int heights[] = {72, 65, 59, 53, 48, 48, 48};
    for (int i = 0; i < 7; ++i) {
        s = smaller(s);
        EXPECT_EQ(s.keyWidth, widths[i]) << i;
        EXPECT_EQ(s.keyHeight, heights[i]) << i;
    }
}

TEST(GkbdGeometry, BiggerStepsUpUntilAWidthAboveOneHundred) {
    KeySize s;
    const int widths[] = {11, 12, 13, 15, 17, 19};
    const int heights[] = {90, 101, 113, 127, 142, 159};
    for (int i = 0; i < 6; ++i) {
        s = bigger(s);
        EXPECT_EQ(s.keyWidth, widths[i]) << i;
        EXPECT_EQ(s.keyHeight, heights[i]) << i;
    }
    int steps = 0;
    KeySize last = s;
    // The step limit ends the loop even if bigger() never settles, so such an error shows as a
    // failed check and not as a hanging test.
    while (bigger(s) != s && steps < 100) {
        last = s;
        s = bigger(s);
        ++steps;
    }
    EXPECT_LT(steps, 100);
    EXPECT_GT(s.keyWidth, 100);
    EXPECT_LE(last.keyWidth, 100); // the step from the last width at or below 100 still happened
    EXPECT_EQ(bigger(s), s);
    // And back down again to the floor.
    while (smaller(s) != s) s = smaller(s);
    EXPECT_EQ(s.keyWidth, 5);
}

TEST(GkbdGeometry, HitTestAtTheStartSize) {
    const KeySize s;
    struct Case {
        int x, y, note;
    };
    // A black key covers three columns on each side of a white border, and the border itself. Note
    // 1 sits on border 10, so it takes x 7 to 13 down to y 48; at (13, 49) the white key below,
    // note 2, answers. Column 700 is only the closing border and belongs to no key.
    const Case cases[] = {
        {0, 0, 0},     {5, 79, 0},    {6, 10, 0},    {7, 10, 1},    {13, 48, 1},  {13, 49, 2},
        {14, 10, 2},   {16, 0, 2},    {17, 0, 3},    {36, 0, 5},    {37, 0, 6},   {43, 48, 6},
        {63, 48, 10},  {64, 48, 11},  {69, 0, 11},   {70, 0, 12},   {355, 70, 60}, {375, 70, 64},
        {360, 20, 61}, {365, 70, 62}, {699, 79, 119}, {700, 0, -1}, {-1, 10, -1}, {10, -1, -1}, {10, 80, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(hitTest(s, c.x, c.y), c.note) << c.x << "," << c.y;
}

TEST(GkbdGeometry, HitTestAtTheSmallestSize) {
    const KeySize s{5, 48};
    // The points below are worked out from these two values: border 5 gives the black key x 4 to 6
    // and y 0 to 28. The test stops here if they differ.
    ASSERT_EQ(s.blackHalfWidth(), 1);
    ASSERT_EQ(s.blackHeight(), 29);
    EXPECT_EQ(hitTest(s, 3, 0), 0);
    EXPECT_EQ(hitTest(s, 4, 0), 1);
    EXPECT_EQ(hitTest(s, 6, 28), 1);
    EXPECT_EQ(hitTest(s, 6, 29), 2);
    EXPECT_EQ(hitTest(s, 7, 0), 2);
    EXPECT_EQ(hitTest(s, 349, 47), 119);
    EXPECT_EQ(hitTest(s, 350, 0), -1);
}

TEST(GkbdGeometry, EveryKeyIsFoundWhereItIsDrawnAtEverySize) {
    for (const KeySize& s : reachableSizes()) {
        for (int note = 0; note < kNotes; ++note) {
            const KeyRect r = keyRect(s, note);
            ASSERT_GT(r.width(), 0);
            // A black key in its middle; a white key below the black ones.
            const int x = (r.left + r.right - 1) / 2;
            // The bottom row of a white key lies below the black keys, so no black neighbour can
            // take the hit. At the start size, note 0 is tried at (5, 79) and note 1 at (10, 24).
            const int y = isBlackNote(note) ? r.bottom / 2 : r.bottom - 1;
            EXPECT_EQ(hitTest(s, x, y), note) << s.keyWidth << " " << note;
            EXPECT_LE(r.right, imageWidth(s));
            EXPECT_LE(r.bottom, imageHeight(s));
        }
    }
}

// The right and bottom edges are exclusive. Note 0 ends at 11 and note 2 begins at 10, so both
// contain the border column 10. A note past the last one gives an empty rectangle.
TEST(GkbdGeometry, KeyRectanglesShareTheirBorders) {
    const KeySize s;
    EXPECT_EQ(keyRect(s, 0), (KeyRect{0, 0, 11, 80}));
    EXPECT_EQ(keyRect(s, 2), (KeyRect{10, 0, 21, 80}));
    EXPECT_EQ(keyRect(s, 1), (KeyRect{7, 0, 14, 49}));
    EXPECT_EQ(keyRect(s, 119), (KeyRect{690, 0, 701, 80}));
    EXPECT_EQ(keyRect(s, 120), KeyRect{});
}

TEST(GkbdGeometry, HeldMarkerSitsOnItsKey) {
    const KeySize s;
    // The white key spans x 350 to 361, and its marker stays one pixel inside both borders. The
    // marker of the black key below uses the full key width, 357 to 364.
    EXPECT_EQ(heldMarker(s, 60), (KeyRect{351, 60, 360, 70}));
    EXPECT_EQ(heldMarker(s, 61), (KeyRect{357, 36, 364, 43}));
    for (const KeySize& size : reachableSizes())
        for (int note = 0; note < kNotes; ++note) {
            const KeyRect m = heldMarker(size, note), k = keyRect(size, note);
            // The narrow keys of the smallest sizes must still leave a marker that can be seen.
            EXPECT_GT(m.width(), 0);
            EXPECT_GT(m.height(), 0);
            EXPECT_TRUE(m.left >= k.left && m.right <= k.right && m.top >= k.top && m.bottom <= k.bottom)
                << size.keyWidth << " " << note;
        }
}

// The octave is the note divided by 12, less one: 60 / 12 - 1 = 4, and note 0 falls in octave -1.
// Notes outside 0 to 119 give an empty label.
TEST(GkbdGeometry, NoteNamesAndTheStatusLabel) {
    EXPECT_EQ(noteLabel(60), "C4(60)");
    EXPECT_EQ(noteLabel(61), "C#4(61)");
    EXPECT_EQ(noteLabel(0), "C-1(0)");
    EXPECT_EQ(noteLabel(119), "B8(119)");
    EXPECT_EQ(noteLabel(70), "A#4(70)");
    EXPECT_EQ(noteLabel(-1), "");
    EXPECT_EQ(noteLabel(120), "");
    const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(noteName(24 + i), names[i]);
}

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/EditorModel.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace klv;
using namespace klv::editor;

namespace {

// Makes a plain one-byte number whose shown value is byte + offset. The limits apply to the shown
// value and not to the byte: with offset 1 and range 1..32 the valid bytes are 0..31. The other
// fields keep their defaults, so there are no modes, no second byte and no print format.
ParamDesc num(int byte, int offset, int min, int max) {
    ParamDesc d;
    d.byte = byte;
    d.offset = offset;
    d.min = min;
    d.max = max;
    return d;
}

} // namespace

// Follows one SavedPatch through its use: built from the defaults, copied into an edited patch by
// init, and replaced by save.
TEST(EditorModel, DefaultsFillSavedPatchAndInitRestoresMixAndParams) {
    Defaults d;
    d.mix = 20;
    d.params[1] = 15; // byte 4
    SavedPatch saved(d);
    EXPECT_EQ(saved.data().mix(), 20);
    EXPECT_EQ(saved.data()[4], 15);

    PatchData edit;
    edit.setType(3);
    edit.setBank(0);
    // A byte for which no default was set. It must come back as 0, which shows that init
    // overwrites the parameters without a default too.
    edit[10] = 99;
    saved.init(edit);
    EXPECT_EQ(edit.type(), 3); // type and bank stay
    EXPECT_EQ(edit.mix(), 20);
    EXPECT_EQ(edit[4], 15);
    EXPECT_EQ(edit[10], 0);

    // After save the stored copy holds the edited bytes, so a later init of another patch brings
    // back 7 and no longer the default 0.
    edit[10] = 7;
    saved.save(edit);
    PatchData other;
    saved.init(other);
    EXPECT_EQ(other[10], 7);
}

TEST(EditorModel, LoadCorrectsOnlyBytesOutsideTheRange) {
    // kept is the byte that the result carries after the load. It differs from byte only where
    // corrected is true.
    struct Case {
        ParamDesc d;
        std::uint8_t byte;
        int shown;
        bool corrected;
        std::uint8_t kept;
    };
    // A combo shows the index of an item, and max is the last index, so 10 means eleven items.
    ParamDesc combo;
    combo.kind = ControlKind::Combo;
    combo.max = 10;
    // The position in codes is the button and the entry is its byte: byte 4 selects button 1.
    ParamDesc radio;
    radio.kind = ControlKind::Radio;
    radio.codes = {0, 4, 8};
    // A number outside its range is clamped as shown and then turned back into a byte. For range
    // -12..12, byte 200 would show 188, is clamped to 12 and becomes 12 + 12 = 24. Combos and
    // radios have no nearest value, so they show -1 and leave the byte alone.
    const Case cases[] = {
        {num(4, 1, 1, 32), 15, 16, false, 15},   // 1-based
        {num(4, 1, 1, 32), 40, 32, true, 31},    // above: the byte becomes 31
        {num(5, -12, -12, 12), 0, -12, false, 0}, // signed
        {num(5, -12, -12, 12), 24, 12, false, 24},
        {num(5, -12, -12, 12), 200, 12, true, 24},
        {combo, 10, 10, false, 10},
        {combo, 11, -1, false, 11}, // past the last item: none selected, the byte kept
        {combo, 255, -1, false, 255},
        {radio, 4, 1, false, 4},
        {radio, 5, -1, false, 5}, // no button for it; kept as it is
    };
    for (const auto& c : cases) {
        const Loaded l = loadValue(c.d, c.byte);
        EXPECT_EQ(l.shown, c.shown) << int(c.byte);
        EXPECT_EQ(l.corrected, c.corrected) << int(c.byte);
        EXPECT_EQ(l.byte, c.kept) << int(c.byte);
    }
}

// The return value tells whether a byte had to be corrected. The patch is changed in place, and
// shown gets its entries in the order of the table.
TEST(EditorModel, LoadAllWritesBackCorrectionsAndNothingElse) {
    const std::vector<ParamDesc> table = {num(3, 0, 0, 10), num(4, 1, 1, 32)};
    PatchData edit;
    edit[3] = 5;
    edit[4] = 15;
    std::vector<Loaded> shown;
    EXPECT_FALSE(loadAll(table, edit, shown));
    EXPECT_EQ(edit[3], 5);
    // 50 lies above the maximum of 10. Only this byte may change; byte 4 must still be 15
    // afterwards.
    edit[3] = 50;
    EXPECT_TRUE(loadAll(table, edit, shown));
    EXPECT_EQ(edit[3], 10);
    EXPECT_EQ(edit[4], 15);
    EXPECT_EQ(shown[1].shown, 16);
}

TEST(EditorModel, LoadAllKeepsTheBytesOfRowsNotShown) {
    // Two fields of one item each; only the first item's is shown.
    const std::vector<ParamDesc> table = {num(7, 1, 1, 128), num(8, 1, 1, 128), num(9, 0, 0, 99)};
    // All three bytes are out of range, so the predicate alone decides which one is rewritten.
    PatchData edit;
    edit[7] = 200;
    edit[8] = 200;
    edit[9] = 150;
    std::vector<Loaded> shown;
    // Returns true for a row that is hidden, here each row except the one for byte 7. Correcting a
    // hidden row would change patch data that the user cannot see.
    const auto notShown = [](const ParamDesc& d) { return d.byte != 7; };
    EXPECT_TRUE(loadAll(table, edit, shown, notShown));
    EXPECT_EQ(edit[7], 127); // the shown field is corrected
    EXPECT_EQ(edit[8], 200); // the others stay as stored
    EXPECT_EQ(edit[9], 150);
    // ... and still show their values in range, for when they are shown.
    EXPECT_EQ(shown[1].shown, 128);
    // For a hidden row, shown is clamped from 201 to 128, while byte still holds the stored 200
    // and no correction is reported.
    EXPECT_FALSE(shown[1].corrected);
    EXPECT_EQ(shown[1].byte, 200);
    EXPECT_EQ(shown[2].shown, 99);
    // A second load finds byte 7 already at 127, so nothing is left to correct. The hidden bytes
    // are still out of range and still do not count.
    EXPECT_FALSE(loadAll(table, edit, shown, notShown));
}

// Storing is the reverse of loading: the byte is shown - offset, so 3 becomes 3 + 12 = 15 and -12
// becomes 0.
TEST(EditorModel, StoreAndFormat) {
    ParamDesc eq = num(5, -12, -12, 12);
    eq.format = "%+3d";
    EXPECT_EQ(storeValue(eq, -12), 0);
    EXPECT_EQ(storeValue(eq, 3), 15);
    EXPECT_EQ(formatShown(eq, 3), " +3");
    EXPECT_EQ(formatShown(eq, -12), "-12");
    // Without a format the number comes out plain, with no padding.
    EXPECT_EQ(formatShown(num(3, 0, 0, 9), 7), "7");
    ParamDesc radio;
    radio.kind = ControlKind::Radio;
    radio.codes = {0, 4, 8};
    // For a radio the shown value is an index, and the entry of codes at that index is stored:
    // button 2 writes 8.
    EXPECT_EQ(storeValue(radio, 2), 8);
}

namespace {

// The shown value is byte 4 * 100 + byte 5. The print format takes three numbers: the value, the
// high byte and the low byte.
const ParamDesc kMilliseconds{.name = "TimeEdit", .byte = 4, .min = 1, .max = 1486, .lowByte = 5, .radix = 100,
                              .print = "Delay Time %4umsec (%2u:%2u)\n"};
// The offset is added after the two bytes are joined: 40 + byte 4 * 10 + byte 5. Bytes 8 and 0
// give 120.
const ParamDesc kBpm{.name = "BpmEdit", .byte = 4, .offset = 40, .min = 41, .max = 250, .lowByte = 5, .radix = 10,
                     .print = "BPM %3ubpm (%2u:%1u)\n"};
// The control counts in steps of ten milliseconds, 1..75, and textScale multiplies only the text.
// Byte 24 is step 25 and reads as 250; the print line gets the scaled value first and the step
// second.
const ParamDesc kTenMs{.name = "DtEdit", .byte = 5, .offset = 1, .min = 1, .max = 75, .format = "%3u", .textScale = 10,
                       .print = "Delay Time %3umsec (%2u)\n"};
// One byte holds an amount and a direction. Within a mode the byte is base + sign * amount, so
// Normal 8 is 15 + 8 = 23 and Cross 10 is 15 - 10 = 5. The from and to limits choose the mode when
// loading. Normal runs to 255 so that bytes above 30 have a mode to be clamped in.
const ParamDesc kFeedback{
    .name = "FBEdit",
    .byte = 6,
    .min = 0,
    .max = 15,
    .modes = {{.name = "NormRadio", .base = 15, .sign = 1, .from = 15, .to = 255, .print = "Normal %2u (%2u)\n"},
              {.name = "CrossRadio", .base = 15, .sign = -1, .from = 0, .to = 14, .print = "Cross %2u (%3d)\n"}}};

// Sets just the listed bytes, as pairs of index and value; the others stay as a new PatchData has
// them.
PatchData bytes(std::initializer_list<std::pair<int, int>> values) {
    PatchData p;
    for (auto [i, v] : values) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
    return p;
}

// Prints a single parameter, without the rest of a table.
std::string printed(const ParamDesc& d, const PatchData& p) {
    std::ostringstream out;
    printLine(out, d, p);
    return out.str();
}

} // namespace

// Both bytes are checked after each load, since a correction has to split the clamped value again.
TEST(EditorModel, TwoByteValuesAtTheirEdges) {
    struct Case {
        const ParamDesc* d;
        int hi, lo;
        int shown;
        bool corrected;
        int keptHi, keptLo;
    };
    // Correction can start from the joined value or from the low byte alone. 14 and 87 join to
    // 1487 and are clamped to 1486. 3 and 150 join to 450, which is in range, but the low byte
    // must stay below the radix of 100, so the pair is rewritten as 4 and 50. For the tempo, 21
    // and 9 give 259, which is clamped to 250 and stored as 21 and 0.
    const Case cases[] = {
        {&kMilliseconds, 14, 86, 1486, false, 14, 86}, // the longest time
        {&kMilliseconds, 14, 87, 1486, true, 14, 86},
        {&kMilliseconds, 255, 255, 1486, true, 14, 86},
        {&kMilliseconds, 0, 1, 1, false, 0, 1},
        {&kMilliseconds, 0, 0, 1, true, 0, 1},         // 0 ms is below the range
        {&kMilliseconds, 3, 150, 450, true, 4, 50},    // a low byte past its radix is put right
        {&kMilliseconds, 9, 99, 999, false, 9, 99},
        {&kBpm, 8, 0, 120, false, 8, 0},
        {&kBpm, 0, 1, 41, false, 0, 1},
        {&kBpm, 0, 0, 41, true, 0, 1},
        {&kBpm, 21, 0, 250, false, 21, 0},
        {&kBpm, 21, 9, 250, true, 21, 0},
    };
    for (const Case& c : cases) {
        // The load takes the whole patch here, because one byte is not enough to form the value.
        const Loaded l = loadValue(*c.d, bytes({{4, c.hi}, {5, c.lo}}));
        EXPECT_EQ(l.shown, c.shown) << c.d->name << " " << c.hi << ":" << c.lo;
        EXPECT_EQ(l.corrected, c.corrected) << c.d->name << " " << c.hi << ":" << c.lo;
        EXPECT_EQ(l.byte, c.keptHi) << c.d->name << " " << c.hi << ":" << c.lo;
        EXPECT_EQ(l.lowByte, c.keptLo) << c.d->name << " " << c.hi << ":" << c.lo;
    }
    PatchData p;
    storeShown(kMilliseconds, 1486, p);
    EXPECT_EQ(p[4], 14);
    EXPECT_EQ(p[5], 86);
    // The offset comes off before the split: 123 - 40 = 83, stored as 8 and 3.
    storeShown(kBpm, 123, p);
    EXPECT_EQ(p[4], 8);
    EXPECT_EQ(p[5], 3);
    EXPECT_EQ(printed(kMilliseconds, bytes({{4, 14}, {5, 86}})), "Delay Time 1486msec (14:86)\n");
    EXPECT_EQ(printed(kBpm, bytes({{4, 8}, {5, 0}})), "BPM 120bpm ( 8:0)\n");
}

TEST(EditorModel, TenMillisecondStepsShowAndReadTheirText) {
    EXPECT_EQ(formatShown(kTenMs, 1), " 10");
    EXPECT_EQ(formatShown(kTenMs, 75), "750");
    // Without a format the scale still applies. 99 lies above the maximum of 75 and yet prints as
    // 990, so formatting does not clamp.
    ParamDesc plain = kTenMs;
    plain.format = nullptr;
    EXPECT_EQ(formatShown(plain, 99), "990");
    struct Case {
        const char* text;
        long long value;
    };
    // Typed text is in milliseconds and is divided by ten, dropping the remainder: 255 gives 25.
    // Text that is not a number as a whole gives the minimum 1, so 12abc is not read as 12. A
    // number below the range comes back unclamped, as -30 and 0 show; limiting it is left to the
    // edit.
    const Case cases[] = {{"250", 25}, {" 120 ", 12}, {"255", 25}, {"abc", 1}, {"", 1},
                          {"12abc", 1}, {"-30", -3},  {"0", 0}};
    for (const Case& c : cases) EXPECT_EQ(parseTyped(kTenMs, c.text), c.value) << c.text;
    EXPECT_GT(parseTyped(kTenMs, "99999999999999999999999"), 75); // saturates, for the edit to clamp
    PatchData p;
    storeShown(kTenMs, 25, p);
    EXPECT_EQ(p[5], 24);
    EXPECT_EQ(printed(kTenMs, bytes({{5, 24}})), "Delay Time 250msec (25)\n");
    EXPECT_EQ(printed(kTenMs, bytes({{5, 0}})), "Delay Time  10msec ( 1)\n");
}

TEST(EditorModel, StoreModesPickTheModeFromTheByte) {
    struct Case {
        int byte, mode, shown;
        bool corrected;
        int kept;
    };
    // Bytes 15 and 14 are the border: 15 is Normal 0 and 14 is Cross 1. Byte 31 would be Normal
    // 16, so it is clamped to 15 and stored as 30.
    const Case cases[] = {
        {15, 0, 0, false, 15}, {14, 1, 1, false, 14}, {30, 0, 15, false, 30}, {0, 1, 15, false, 0},
        {23, 0, 8, false, 23}, {31, 0, 15, true, 30}, {255, 0, 15, true, 30},
    };
    for (const Case& c : cases) {
        const Loaded l = loadValue(kFeedback, bytes({{6, c.byte}}));
        EXPECT_EQ(l.mode, c.mode) << c.byte;
        EXPECT_EQ(l.shown, c.shown) << c.byte;
        EXPECT_EQ(l.corrected, c.corrected) << c.byte;
        EXPECT_EQ(l.byte, c.kept) << c.byte;
    }
    PatchData p;
    // The last argument is the index of the mode. The same amount of 10 gives 15 - 10 = 5 in mode
    // 1 and 15 + 10 = 25 in mode 0.
    storeShown(kFeedback, 10, p, 1);
    EXPECT_EQ(p[6], 5);
    storeShown(kFeedback, 10, p, 0);
    EXPECT_EQ(p[6], 25);
    storeShown(kFeedback, 10, p, 7); // a mode past the last is the last
    EXPECT_EQ(p[6], 5);
    // The second number in a Cross line is the amount with its sign, not the stored byte.
    EXPECT_EQ(printed(kFeedback, bytes({{6, 5}})), "Cross 10 (-10)\n");
    EXPECT_EQ(printed(kFeedback, bytes({{6, 14}})), "Cross  1 ( -1)\n");
    EXPECT_EQ(printed(kFeedback, bytes({{6, 23}})), "Normal  8 ( 8)\n");
}

TEST(EditorModel, AStoreModeWithFewerStepsNarrowsTheShownRange) {
    // Bytes 0..3: amounts 1..4; bytes 4..6: amounts 1..3 (and above 6 the same mode).
    const ParamDesc d{.name = "AmtEdit",
                      .byte = 3,
                      .min = 1,
                      .max = 4,
                      .modes = {{.name = "A", .base = -1, .from = 0, .to = 3},
                                {.name = "B", .base = 3, .from = 4, .to = 255, .max = 3}}};
    // A limit that a mode does not set comes from the parameter: mode 0 keeps the maximum of 4,
    // and mode 1 has its own maximum of 3 but the shared minimum of 1.
    EXPECT_EQ(modeRange(d, 0).max, 4);
    EXPECT_EQ(modeRange(d, 1).max, 3);
    EXPECT_EQ(modeRange(d, 1).min, 1);
    // Byte 200 belongs to the second mode and would show 200 - 3 = 197. It is clamped to that
    // mode's 3, which is stored as 3 + 3 = 6.
    const Loaded high = loadValue(d, bytes({{3, 200}}));
    EXPECT_EQ(high.mode, 1);
    EXPECT_EQ(high.shown, 3);
    EXPECT_TRUE(high.corrected);
    EXPECT_EQ(high.byte, 6);
    PatchData p;
    storeShown(d, 4, p, 1); // beyond the mode's range: its last amount
    EXPECT_EQ(p[3], 6);
    // The first mode does allow 4, so it is stored in full as 4 - 1 = 3.
    storeShown(d, 4, p, 0);
    EXPECT_EQ(p[3], 3);
}

TEST(EditorModel, ClearedBytesAndGraphicsAreNoCorrection) {
    static constexpr const char* kNames[] = {"one", "two", "three"};
    const std::vector<ParamDesc> table = {
        {.name = "Grid", .byte = 3, .kind = ControlKind::Graphic, .offset = 1, .max = 2, .names = kNames,
         .print = "%s (%2u)\n"},
        {.name = "SyncFlag", .byte = 7, .kind = ControlKind::Cleared},
    };
    // Byte 3 is past the last cell and byte 7 is set, so both rows have something to react to.
    PatchData edit = bytes({{3, 20}, {7, 1}});
    std::vector<Loaded> shown;
    // A false result does not mean that the patch is untouched: the Cleared row has set byte 7 to
    // 0 without reporting it.
    EXPECT_FALSE(loadAll(table, edit, shown));
    EXPECT_EQ(edit[7], 0);
    EXPECT_EQ(edit[3], 20); // the grid shows the nearest cell and keeps the byte
    EXPECT_EQ(shown[0].shown, 2);
    std::ostringstream out;
    printAll(out, table, edit);
    // The name is taken from the nearest entry, while the number is the stored byte + 1, or 21.
    // The Cleared row has no print format and adds no line.
    EXPECT_EQ(out.str(), "three (21)\n");
}

namespace {

// A byte split by two store modes with ranges of their own, as a band switch
// with an attack: 0..4 in the first (shown 1..5), 5.. in the second (1..6).
ParamDesc split() {
    ParamDesc d = num(3, 0, 1, 6);
    // Each mode sets its own limits, which take the place of the outer 1..6. Byte 4 is the last of
    // the first mode and shows 4 + 1 = 5; byte 5 starts the second and shows 5 - 4 = 1.
    d.modes = {{.name = "A", .base = -1, .from = 0, .to = 4, .print = "A %1u\n", .min = 1, .max = 5},
               {.name = "B", .base = 4, .from = 5, .to = 255, .print = "B %1u\n", .min = 1, .max = 6}};
    return d;
}

// Stores into a new patch and returns the resulting byte, so that a check fits on one line.
int stored(const ParamDesc& d, int mode, int shown) {
    PatchData p;
    storeShown(d, shown, p, mode);
    return p[static_cast<std::size_t>(d.byte)];
}

} // namespace

TEST(EditorModel, StoreModesWithRangesOfTheirOwn) {
    struct Case {
        std::uint8_t byte;
        int mode, shown;
        bool corrected;
        std::uint8_t kept;
    };
    // The cases sit on both sides of each border. Byte 11 would show 7 in the second mode, so it
    // is clamped to 6 and stored as 4 + 6 = 10.
    const Case cases[] = {
        {0, 0, 1, false, 0},  {4, 0, 5, false, 4},  {5, 1, 1, false, 5},
        {10, 1, 6, false, 10}, {11, 1, 6, true, 10}, {255, 1, 6, true, 10},
    };
    for (const Case& c : cases) {
        const Loaded l = loadValue(split(), c.byte);
        EXPECT_EQ(l.mode, c.mode) << int(c.byte);
        EXPECT_EQ(l.shown, c.shown) << int(c.byte);
        EXPECT_EQ(l.corrected, c.corrected) << int(c.byte);
        EXPECT_EQ(l.byte, c.kept) << int(c.byte);
    }
    // Choosing the other mode keeps the shown value inside its range.
    EXPECT_EQ(modeShown(split(), 0, 6), 5);
    // The same shown value of 5 leads to different bytes: -1 + 5 = 4 in the first mode and 4 + 5 =
    // 9 in the second.
    EXPECT_EQ(stored(split(), 0, 5), 4);
    EXPECT_EQ(stored(split(), 1, 5), 9);
    EXPECT_EQ(modeRange(split(), 1).max, 6);
    EXPECT_EQ(modeRange(num(3, 0, 2, 9), -1).min, 2); // without modes: the parameter's range
    // A fixed mode of one disabled value under a variable one.
    ParamDesc mode = num(3, 0, 2, 11);
    // The first mode covers byte 0 alone and has 1 as its single value, which is outside the
    // parameter's 2..11. Loading must use the mode's limits, or byte 0 would be reported as
    // corrected.
    mode.modes = {{.base = -1, .from = 0, .to = 0, .min = 1, .max = 1, .enabled = false},
                  {.base = -1, .from = 1, .to = 255, .min = 2, .max = 11}};
    EXPECT_EQ(loadValue(mode, 0).shown, 1);
    EXPECT_FALSE(loadValue(mode, 0).corrected);
    // Going from the fixed mode to the variable one lifts the shown 1 to 2, which is stored as
    // byte 1, the first byte of that mode.
    EXPECT_EQ(modeShown(mode, 1, 1), 2);
    EXPECT_EQ(stored(mode, 1, 2), 1);
    EXPECT_EQ(loadValue(mode, 5).shown, 6);
    std::ostringstream out;
    PatchData p;
    // 9 falls in the second mode, so its format is used with 9 - 4 = 5.
    p[3] = 9;
    printAll(out, {split()}, p);
    EXPECT_EQ(out.str(), "B 5\n");
}

TEST(EditorModel, LoadMaskKeepsBitsWithoutReportingAChange) {
    ParamDesc d;
    d.kind = ControlKind::Radio;
    d.byte = 3;
    d.codes = {0, 1};
    // Only the bits in the mask survive a load: 3 becomes 1 and 2 becomes 0. The patch is
    // rewritten while loadAll returns false, and the masked flag is what tells of it.
    d.loadMask = 1;
    PatchData edit;
    edit[3] = 3;
    std::vector<Loaded> shown;
    EXPECT_FALSE(loadAll({d}, edit, shown));
    EXPECT_EQ(edit[3], 1);
    EXPECT_EQ(shown[0].shown, 1);
    EXPECT_TRUE(shown[0].masked);
    edit[3] = 2;
    EXPECT_FALSE(loadAll({d}, edit, shown));
    EXPECT_EQ(edit[3], 0);
}

TEST(EditorModel, RadioFallbackForBytesNoCodeMatches) {
    ParamDesc d;
    d.kind = ControlKind::Radio;
    // The codes run against the indices here: byte 0 is the second button, so 1 is shown. Without
    // a fallback, a byte that no code matches shows -1.
    d.codes = {1, 0};
    EXPECT_EQ(loadValue(d, 0).shown, 1);
    EXPECT_EQ(loadValue(d, 7).shown, -1);
    d.fallback = 0; // any byte but 0 counts as the first button
    EXPECT_EQ(loadValue(d, 7).shown, 0);
    EXPECT_FALSE(loadValue(d, 7).corrected);
    EXPECT_EQ(loadValue(d, 7).byte, 7); // and stays as it is
}

namespace {

// A signed interval: size in byte 4, direction in byte 6 (1 up, 0 down).
const ParamDesc kSigned{.name = "CoaseEdit", .byte = 4, .min = -24, .max = 24, .signByte = 6,
                        .print = "Pitch %2d (%2u:UP)", .printDown = "Pitch %3d (%2u:dn)"};

} // namespace

TEST(EditorModel, SignedTwoByteValuesLoadStoreAndCorrect) {
    struct Case {
        int size, dir, shown;
        bool corrected;
        int keptSize, keptDir;
    };
    // The shown value is the size, made negative when the direction is 0. Only the size is checked
    // against the range, so 7 with direction 9 stays as it is. Once a correction is needed, both
    // bytes are written anew, which turns direction 9 into 1.
    const Case cases[] = {
        {12, 1, 12, false, 12, 1},  {12, 0, -12, false, 12, 0}, {0, 0, 0, false, 0, 0}, // -0 shows 0, stays
        {0, 1, 0, false, 0, 1},     {24, 0, -24, false, 24, 0}, {30, 1, 24, true, 24, 1},
        {255, 0, -24, true, 24, 0}, {7, 9, 7, false, 7, 9}, // any direction but 0 reads as up
        {40, 9, 24, true, 24, 1},                            // corrected as the edit stores it
    };
    for (const Case& c : cases) {
        PatchData p = bytes({{4, c.size}, {6, c.dir}});
        std::vector<Loaded> shown;
        // Loading goes through loadAll and not loadValue, so that the checks below see the two
        // bytes as written back to the patch.
        EXPECT_EQ(loadAll({kSigned}, p, shown), c.corrected) << c.size << "/" << c.dir;
        EXPECT_EQ(shown[0].shown, c.shown) << c.size << "/" << c.dir;
        EXPECT_EQ(p[4], c.keptSize) << c.size << "/" << c.dir;
        EXPECT_EQ(p[6], c.keptDir) << c.size << "/" << c.dir;
    }
    PatchData p;
    // The size is stored without its sign, as 5, and the direction byte takes 0 for down.
    storeShown(kSigned, -5, p);
    EXPECT_EQ(p[4], 5);
    EXPECT_EQ(p[6], 0);
    storeShown(kSigned, 0, p); // zero is stored as up
    EXPECT_EQ(p[4], 0);
    EXPECT_EQ(p[6], 1);
    storeShown(kSigned, 24, p);
    EXPECT_EQ(p[4], 24);
    EXPECT_EQ(p[6], 1);
    // The direction byte chooses between print and printDown, even at size 0. The two formats pad
    // differently, so both zero cases are checked.
    EXPECT_EQ(printed(kSigned, bytes({{4, 0}, {6, 1}})), "Pitch  0 ( 0:UP)");
    EXPECT_EQ(printed(kSigned, bytes({{4, 5}, {6, 0}})), "Pitch  -5 ( 5:dn)");
    EXPECT_EQ(printed(kSigned, bytes({{4, 0}, {6, 0}})), "Pitch   0 ( 0:dn)");
}

TEST(EditorModel, FormatLineTakesTypesFromTheFormat) {
    // An argument holds a number and, if wanted, a text. The conversion in the format decides
    // which is used and how, so a caller need not match C types to it.
    EXPECT_EQ(formatLine("Tone %2u\n", {{7}}), "Tone  7\n");
    EXPECT_EQ(formatLine("Fine %3d (%2u)", {{-10}, {0}}), "Fine -10 ( 0)");
    EXPECT_EQ(formatLine("Stage %s (%2u)", {{0, "  6(Invert)"}, {7}}), "Stage   6(Invert) ( 7)");
    EXPECT_EQ(formatLine("%+3ddB 100%%", {{5}}), " +5dB 100%");
    // Too few arguments, a number for %s, a length modifier: still safe.
    EXPECT_EQ(formatLine("a %d b %d c", {{1}}), "a 1 b  c");
    EXPECT_EQ(formatLine("[%s]", {{42}}), "[42]");
    EXPECT_EQ(formatLine("%ld|%hu", {{-3}, {4}}), "-3|4");
    // A lone percent sign at the end is dropped, and a null format gives an empty string.
    EXPECT_EQ(formatLine("end %", {}), "end ");
    EXPECT_EQ(formatLine(nullptr, {{1}}), "");
}

TEST(EditorModel, PrintLinesOfOneByteGetTheByteToo) {
    const ParamDesc fine{.byte = 5, .offset = -10, .min = -10, .max = 10, .print = "Fine %3d (%2u)\n"};
    // The first argument is the shown value, 0 - 10 = -10, and the second is the stored byte.
    EXPECT_EQ(printed(fine, bytes({{5, 0}})), "Fine -10 ( 0)\n");
    const ParamDesc tone{.byte = 3, .offset = 1, .min = 1, .max = 11, .print = "Tone %2u\n"};
    EXPECT_EQ(printed(tone, bytes({{3, 200}})), "Tone 201\n"); // as stored, not clamped
    // A format that asks for a text where a number comes prints the number.
    const ParamDesc odd{.byte = 3, .print = "%s|%s|%s\n"};
    // The third argument carries the low byte of a two-byte value and is 0 for a parameter of one
    // byte.
    EXPECT_EQ(printed(odd, bytes({{3, 4}})), "4|4|0\n");
}

TEST(EditorModel, ACheckBoxKeepsAnyTickedByteAndStoresOneOrZero) {
    ParamDesc d;
    d.kind = ControlKind::Check;
    d.byte = 5;
    PatchData edit;
    std::vector<Loaded> shown;
    // Any byte but 0 counts as ticked and must survive a load unchanged, so opening an editor does
    // not alter a patch that holds 2 or 255.
    for (int byte : {0, 1, 2, 128, 255}) {
        edit[5] = static_cast<std::uint8_t>(byte);
        EXPECT_FALSE(loadAll({d}, edit, shown)) << byte;
        EXPECT_EQ(edit[5], byte);
        EXPECT_EQ(shown[0].shown, byte != 0 ? 1 : 0);
    }
    // Storing does normalise: the 255 left by the loop becomes 1.
    storeShown(d, 1, edit);
    EXPECT_EQ(edit[5], 1);
    storeShown(d, 0, edit);
    EXPECT_EQ(edit[5], 0);
}

TEST(EditorModel, AValueCountedAgainstItsByte) {
    // shown = 50 - byte: stored 0 is the top of the control's range.
    ParamDesc d = num(4, 50, 0, 50);
    // With this sign the byte is subtracted from the offset, so storing is 50 - shown: 30 goes to
    // 20 and 50 goes to 0.
    d.sign = -1;
    d.print = "%+d\n";
    EXPECT_EQ(loadValue(d, 0).shown, 50);
    EXPECT_EQ(loadValue(d, 50).shown, 0);
    EXPECT_EQ(loadValue(d, 20).shown, 30);
    EXPECT_FALSE(loadValue(d, 20).corrected);
    // Byte 51 would show -1. It is clamped to 0, the low end of the shown range, which is the high
    // end of the bytes, 50.
    const Loaded past = loadValue(d, 51);
    EXPECT_TRUE(past.corrected);
    EXPECT_EQ(past.shown, 0);
    EXPECT_EQ(past.byte, 50);
    EXPECT_EQ(storeValue(d, 30), 20);
    EXPECT_EQ(storeValue(d, 50), 0);
    PatchData p;
    // 50 - 7 = 43, so the print line uses the same sign as loading does.
    p[4] = 7;
    std::ostringstream out;
    printLine(out, d, p);
    EXPECT_EQ(out.str(), "+43\n");
}

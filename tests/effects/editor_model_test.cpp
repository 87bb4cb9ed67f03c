#include "effects/EditorModel.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace klv;
using namespace klv::editor;

namespace {

ParamDesc num(int byte, int offset, int min, int max) {
    ParamDesc d;
    d.byte = byte;
    d.offset = offset;
    d.min = min;
    d.max = max;
    return d;
}

} // namespace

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
    edit[10] = 99;
    saved.init(edit);
    EXPECT_EQ(edit.type(), 3); // type and bank stay
    EXPECT_EQ(edit.mix(), 20);
    EXPECT_EQ(edit[4], 15);
    EXPECT_EQ(edit[10], 0);

    edit[10] = 7;
    saved.save(edit);
    PatchData other;
    saved.init(other);
    EXPECT_EQ(other[10], 7);
}

TEST(EditorModel, LoadCorrectsOnlyBytesOutsideTheRange) {
    struct Case {
        ParamDesc d;
        std::uint8_t byte;
        int shown;
        bool corrected;
        std::uint8_t kept;
    };
    ParamDesc combo;
    combo.kind = ControlKind::Combo;
    combo.max = 10;
    ParamDesc radio;
    radio.kind = ControlKind::Radio;
    radio.codes = {0, 4, 8};
    const Case cases[] = {
        {num(4, 1, 1, 32), 15, 16, false, 15},   // 1-based
        {num(4, 1, 1, 32), 40, 32, true, 31},    // above: the byte becomes 31
        {num(5, -12, -12, 12), 0, -12, false, 0}, // signed
        {num(5, -12, -12, 12), 24, 12, false, 24},
        {num(5, -12, -12, 12), 200, 12, true, 24},
        {combo, 10, 10, false, 10},
        {combo, 11, 10, true, 10},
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

TEST(EditorModel, LoadAllWritesBackCorrectionsAndNothingElse) {
    const std::vector<ParamDesc> table = {num(3, 0, 0, 10), num(4, 1, 1, 32)};
    PatchData edit;
    edit[3] = 5;
    edit[4] = 15;
    std::vector<Loaded> shown;
    EXPECT_FALSE(loadAll(table, edit, shown));
    EXPECT_EQ(edit[3], 5);
    edit[3] = 50;
    EXPECT_TRUE(loadAll(table, edit, shown));
    EXPECT_EQ(edit[3], 10);
    EXPECT_EQ(edit[4], 15);
    EXPECT_EQ(shown[1].shown, 16);
}

TEST(EditorModel, StoreAndFormat) {
    ParamDesc eq = num(5, -12, -12, 12);
    eq.format = "%+3d";
    EXPECT_EQ(storeValue(eq, -12), 0);
    EXPECT_EQ(storeValue(eq, 3), 15);
    EXPECT_EQ(formatShown(eq, 3), " +3");
    EXPECT_EQ(formatShown(eq, -12), "-12");
    EXPECT_EQ(formatShown(num(3, 0, 0, 9), 7), "7");
    ParamDesc radio;
    radio.kind = ControlKind::Radio;
    radio.codes = {0, 4, 8};
    EXPECT_EQ(storeValue(radio, 2), 8);
}

namespace {

// A byte split by two buttons, as a band switch with an attack: 0..4 in the
// first range (shown 1..5), 5..10 in the second (shown 1..6).
ParamDesc split() {
    ParamDesc d = num(3, 0, 1, 6);
    d.choices = {{.name = "A", .code = 0, .min = 1, .max = 5, .print = "A %1u\n"},
                 {.name = "B", .code = 5, .min = 1, .max = 6, .print = "B %1u\n"}};
    return d;
}

} // namespace

TEST(EditorModel, ChoicesSplitOneByteIntoRanges) {
    struct Case {
        std::uint8_t byte;
        int choice, shown;
        bool corrected;
        std::uint8_t kept;
    };
    const Case cases[] = {
        {0, 0, 1, false, 0}, {4, 0, 5, false, 4},  {5, 1, 1, false, 5},
        {10, 1, 6, false, 10}, {11, 1, 6, true, 10}, {255, 1, 6, true, 10},
    };
    for (const Case& c : cases) {
        const Loaded l = loadValue(split(), c.byte);
        EXPECT_EQ(l.choice, c.choice) << int(c.byte);
        EXPECT_EQ(l.shown, c.shown) << int(c.byte);
        EXPECT_EQ(l.corrected, c.corrected) << int(c.byte);
        EXPECT_EQ(l.byte, c.kept) << int(c.byte);
    }
    // A click on the other button keeps the shown value inside the new range.
    EXPECT_EQ(choiceShown(split(), 0, 6), 5);
    EXPECT_EQ(storeValue(split(), 0, 6), 4);
    EXPECT_EQ(storeValue(split(), 1, 5), 9);
    // A disabled range of one value (a fixed mode) and an enabled one above it.
    ParamDesc mode = num(3, 0, 1, 11);
    mode.choices = {{.code = 0, .min = 1, .max = 1, .enabled = false}, {.code = 1, .min = 2, .max = 11}};
    EXPECT_EQ(choiceShown(mode, 1, 1), 2);
    EXPECT_EQ(storeValue(mode, 1, 2), 1);
    EXPECT_EQ(storeValue(mode, 0, 7), 0);
    EXPECT_EQ(loadValue(mode, 5).shown, 6);
}

TEST(EditorModel, LoadMaskKeepsBitsWithoutReportingAChange) {
    ParamDesc d;
    d.kind = ControlKind::Radio;
    d.choices = {{.code = 0}, {.code = 1}};
    d.loadMask = 1;
    PatchData edit;
    edit[3] = 3;
    d.byte = 3;
    std::vector<Loaded> shown;
    EXPECT_FALSE(loadAll({d}, edit, shown));
    EXPECT_EQ(edit[3], 1);
    EXPECT_EQ(shown[0].shown, 1);
    EXPECT_TRUE(shown[0].masked);
}

TEST(EditorModel, RadioFallbackAndChoiceCodes) {
    ParamDesc d;
    d.kind = ControlKind::Radio;
    d.choices = {{.code = 1}, {.code = 0}};
    EXPECT_EQ(loadValue(d, 0).shown, 1);
    EXPECT_EQ(loadValue(d, 7).shown, -1);
    d.fallback = 0; // any byte but 0 counts as the first button
    EXPECT_EQ(loadValue(d, 7).shown, 0);
    EXPECT_FALSE(loadValue(d, 7).corrected);
    EXPECT_EQ(storeValue(d, 0), 1);
    EXPECT_EQ(storeValue(d, 1), 0);
}

TEST(EditorModel, ScaledTextShowsAndReadsSteps) {
    ParamDesc d = num(4, 1, 1, 75);
    d.scale = 10;
    d.format = "%3u";
    EXPECT_EQ(formatShown(d, 6), " 60");
    EXPECT_EQ(parseShown(d, "250"), 25);
    EXPECT_EQ(parseShown(d, " 259 "), 25);
    EXPECT_EQ(parseShown(d, "+30"), 3);
    EXPECT_EQ(parseShown(d, "abc"), 1); // unreadable: one step
    EXPECT_EQ(parseShown(d, ""), 1);
    EXPECT_EQ(parseShown(d, "12x"), 1);
    EXPECT_EQ(parseShown(d, "-40"), -4);
    EXPECT_GT(parseShown(d, "99999999999999999999999"), 75);
}

TEST(EditorModel, PrintTableWritesShownValuesUnclamped) {
    ParamDesc time = num(4, 1, 1, 75);
    time.scale = 10;
    time.print = "T %3umsec (%2u)\n";
    ParamDesc gain = num(5, -12, -12, 12);
    gain.print = "G %+3d\n";
    ParamDesc pol;
    pol.kind = ControlKind::Radio;
    pol.byte = 6;
    pol.choices = {{.code = 1, .print = "plus\n"}, {.code = 0, .print = "minus\n"}};
    pol.fallback = 0;
    ParamDesc band = split();
    const std::vector<ParamDesc> table = {band, time, gain, pol};
    PatchData p;
    p[3] = 9;
    p[4] = 24;
    p[5] = 0;
    p[6] = 0;
    std::ostringstream out;
    printTable(out, table, p);
    EXPECT_EQ(out.str(), "B 5\nT 250msec (25)\nG -12\nminus\n");
    p[3] = 40; // unclamped: as the byte says
    p[6] = 9;
    std::ostringstream out2;
    printTable(out2, table, p);
    EXPECT_EQ(out2.str(), "B 36\nT 250msec (25)\nG -12\nplus\n");
}

#include "effects/EditorModel.h"

#include <gtest/gtest.h>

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

TEST(EditorModel, ModeAmountSplitsJoinsAndClamps) {
    // Bytes 0..5: the first mode with amounts 1..6; 6..10: the second with 1..5.
    ParamDesc d;
    d.kind = ControlKind::ModeAmount;
    d.codes = {0, 6};
    d.offset = 1;
    d.max = 10;
    EXPECT_EQ(amountMin(d), 1);
    EXPECT_EQ(amountMax(d, 0), 6);
    EXPECT_EQ(amountMax(d, 1), 5);
    struct Case {
        std::uint8_t byte;
        int mode, amount;
        bool corrected;
        std::uint8_t kept;
    };
    for (const Case c : {Case{0, 0, 1, false, 0}, Case{5, 0, 6, false, 5}, Case{6, 1, 1, false, 6},
                         Case{10, 1, 5, false, 10}, Case{11, 1, 5, true, 10}, Case{255, 1, 5, true, 10}}) {
        const Loaded l = loadValue(d, c.byte);
        EXPECT_EQ(l.mode, c.mode) << int(c.byte);
        EXPECT_EQ(l.shown, c.amount) << int(c.byte);
        EXPECT_EQ(l.corrected, c.corrected) << int(c.byte);
        EXPECT_EQ(l.byte, c.kept) << int(c.byte);
    }
    EXPECT_EQ(storeValue(d, 6, 0), 5);
    EXPECT_EQ(storeValue(d, 6, 1), 10); // the second mode's amount stops at 5
    EXPECT_EQ(storeValue(d, 1, 1), 6);
    EXPECT_EQ(storeValue(d, 0, 0), 0);  // below the first amount
}

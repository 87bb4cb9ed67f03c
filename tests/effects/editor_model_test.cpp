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

namespace {

// A signed interval: size in byte 4, direction in byte 6 (1 up, 0 down).
ParamDesc signedPair() {
    return {.name = "CoaseEdit", .byte = 4, .min = -24, .max = 24, .encoding = Encoding::SignedPair, .signByte = 6,
            .print = "Pitch %2d (%2u:UP)", .printDown = "Pitch %3d (%2u:dn)",
            .printArgs = {PrintArg::Shown, PrintArg::Byte}};
}

PatchData withBytes(std::initializer_list<std::pair<int, int>> bytes) {
    PatchData p;
    for (auto [i, v] : bytes) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
    return p;
}

} // namespace

TEST(EditorModel, SignedPairLoadsStoresAndCorrects) {
    const ParamDesc d = signedPair();
    struct Case {
        int size, dir, shown;
        bool corrected;
        int keptSize, keptDir;
    };
    const Case cases[] = {
        {12, 1, 12, false, 12, 1},  {12, 0, -12, false, 12, 0}, {0, 0, 0, false, 0, 0}, // -0 shows 0, stays
        {0, 1, 0, false, 0, 1},     {24, 0, -24, false, 24, 0}, {30, 1, 24, true, 24, 1},
        {255, 0, -24, true, 24, 0}, {7, 9, 7, false, 7, 9}, // any direction but 0 reads as up
    };
    for (const Case& c : cases) {
        PatchData p = withBytes({{4, c.size}, {6, c.dir}});
        std::vector<Loaded> shown;
        EXPECT_EQ(loadAll({d}, p, shown), c.corrected) << c.size << "/" << c.dir;
        EXPECT_EQ(shown[0].shown, c.shown) << c.size << "/" << c.dir;
        EXPECT_EQ(p[4], c.keptSize) << c.size << "/" << c.dir;
        EXPECT_EQ(p[6], c.keptDir) << c.size << "/" << c.dir;
    }
    PatchData p;
    storeShown(d, -5, p);
    EXPECT_EQ(p[4], 5);
    EXPECT_EQ(p[6], 0);
    storeShown(d, 0, p); // zero is stored as up
    EXPECT_EQ(p[4], 0);
    EXPECT_EQ(p[6], 1);
    storeShown(d, 24, p);
    EXPECT_EQ(p[4], 24);
    EXPECT_EQ(p[6], 1);
}

TEST(EditorModel, ItemListsStayInsideForAnyByte) {
    const ParamDesc d{.kind = ControlKind::Combo, .max = 2, .items = {"a", "b", "c"}};
    EXPECT_STREQ(itemText(d, 0), "a");
    EXPECT_STREQ(itemText(d, 2), "c");
    for (int byte : {3, 11, 255, -1}) EXPECT_EQ(itemIndex(d, byte), byte < 0 ? 0 : 2) << byte;
    EXPECT_STREQ(itemText(ParamDesc{}, 5), ""); // no list at all
}

TEST(EditorModel, FormatLineTakesTypesFromTheFormat) {
    EXPECT_EQ(formatLine("Tone %2u\n", {{7}}), "Tone  7\n");
    EXPECT_EQ(formatLine("Fine %3d (%2u)", {{-10}, {0}}), "Fine -10 ( 0)");
    EXPECT_EQ(formatLine("Stage %s (%2u)", {{0, "  6(Invert)"}, {7}}), "Stage   6(Invert) ( 7)");
    EXPECT_EQ(formatLine("%+3ddB 100%%", {{5}}), " +5dB 100%");
    // Too few arguments, a number for %s, a length modifier: still safe.
    EXPECT_EQ(formatLine("a %d b %d c", {{1}}), "a 1 b  c");
    EXPECT_EQ(formatLine("[%s]", {{42}}), "[42]");
    EXPECT_EQ(formatLine("%ld|%hu", {{-3}, {4}}), "-3|4");
    EXPECT_EQ(formatLine("end %", {}), "end ");
    EXPECT_EQ(formatLine(nullptr, {{1}}), "");
}

TEST(EditorModel, PrintLineUsesTheRawShownValueAndListTexts) {
    const ParamDesc tone{.byte = 3, .offset = 1, .min = 1, .max = 11, .print = "Tone %2u\n"};
    EXPECT_EQ(printLine(tone, withBytes({{3, 10}})), "Tone 11\n");
    EXPECT_EQ(printLine(tone, withBytes({{3, 200}})), "Tone 201\n"); // as stored, not clamped
    EXPECT_EQ(printLine(ParamDesc{.byte = 3}, withBytes({{3, 1}})), "");

    const ParamDesc d = signedPair();
    EXPECT_EQ(printLine(d, withBytes({{4, 0}, {6, 1}})), "Pitch  0 ( 0:UP)");
    EXPECT_EQ(printLine(d, withBytes({{4, 5}, {6, 0}})), "Pitch  -5 ( 5:dn)");
    EXPECT_EQ(printLine(d, withBytes({{4, 0}, {6, 0}})), "Pitch   0 ( 0:dn)");

    const ParamDesc stage{.byte = 3, .kind = ControlKind::Combo, .max = 2, .items = {"x", "y", "z"},
                          .print = "Stage %s (%2u)\n", .printArgs = {PrintArg::Item, PrintArg::Number}};
    EXPECT_EQ(printLine(stage, withBytes({{3, 1}})), "Stage y ( 2)\n");
    EXPECT_EQ(printLine(stage, withBytes({{3, 99}})), "Stage z ( 3)\n");
}

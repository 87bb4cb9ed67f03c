// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program writes of a value for the unit, a field's text or a print
// line, is the same whatever the C library's locale: the unit's texts are
// English, so a real number has a point, also on a German desktop.

#include "../CommaLocale.h"
#include "../FilledPatch.h"
#include "../fuzz/EditorFuzzTable.h"

#include "effects/EditorPrint.h"
#include "effects/EqText.h"

using namespace klv;

TEST_F(CommaLocaleTest, EveryTypePrintsItsLinesWithAPoint) {
    for (int bank = 0; bank < kBankCount; ++bank) {
        for (int type = 0; type < kTypesPerBank; ++type) {
            for (int fill = 0; fill < 128; ++fill) {
                const PatchData p = filledPatch(bank, type, fill);
                const std::string text = parameterText(p);
                if (text != inC([&] { return parameterText(p); })) {
                    ADD_FAILURE() << typeName(bank, type) << " with bytes " << fill << ":\n" << text;
                    break;
                }
            }
        }
    }
    EXPECT_NE(parameterText(filledPatch(kExtraBank, 1, 13)).find("    Parm 8  : Low-Mid Q  1.4\n"),
              std::string::npos);
}

TEST_F(CommaLocaleTest, EveryFieldShowsItsValueWithAPoint) {
    for (const fuzz::EditorRow& row : fuzz::editorRows()) {
        for (const editor::ParamDesc& d : row.params()) {
            if (d.kind != editor::ControlKind::NumEdit) continue;
            for (int v = d.min; v <= d.max; ++v) {
                const std::string text = editor::formatShown(d, v);
                if (text != inC([&] { return editor::formatShown(d, v); })) {
                    ADD_FAILURE() << d.name << " shows " << text << " for " << v;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(eq::qText(13), "1.4");
    EXPECT_EQ(eq::halfDbText(31), " +3.5");
}

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every effect type, picked on the bank and type selectors as a user would:
// its panel (and in EXTRA its extended panel) is shown, its default patch
// loads without a correction, and the text list prints its lines. Driven by
// the type table and the editor registry, so each editor is walked as soon
// as it is built.

#include "../FilledPatch.h"
#include "EditorFixture.h"

#include "controls/ListCombo.h"
#include "effects/EditorPrint.h"
#include "effects/EffectTypeTable.h"
#include "effects/GraphDrag.h"
#include "effects/extra/ErWin.h"
#include "effects/extra/TapDlyWin.h"

#include <sstream>

using namespace klv;

namespace {

// Default blocks that hold a byte outside its control's range on purpose:
// Load corrects it, as it corrects any such byte.
struct KnownCorrection {
    int bank, type, byte, corrected;
};
constexpr KnownCorrection kKnownCorrections[] = {
    {4, 0, 5, 9}, // Lo-Fi EFX: distortion 18, the edit stops at 10 (byte 9)
};

// The patches the field visit shows, besides the type's default: every
// parameter byte the same. 0, 1, 3, 4 and 7 are the frequency table's 20,
// 21, 24, 25 and 30 Hz, whose texts read back one step up; 13 is a Q of 1.4
// and 25 half a decibel above 0, which a decimal-comma locale would show
// with a comma; 127 is corrected into range by Load.
constexpr int kFills[] = {0, 1, 3, 4, 7, 13, 25, 127};

// The list that picks whose fields an EXTRA type's extended panel shows, if it has one.
TListCombo* itemList(TEditorForm* form) {
    if (auto* tap = qobject_cast<TTapDlyForm*>(form)) return tap->TapSel();
    if (auto* er = qobject_cast<TErWin*>(form)) return er->TapSel();
    return nullptr;
}

} // namespace

class EditorWalkTest : public QObject {
    Q_OBJECT
    EditorFixture f_;

private Q_SLOTS:
    void init() { QVERIFY(f_.start()); }
    void cleanup() { f_.stop(); }

    // Every field a user can reach on the shown panels, focused and left in
    // turn without typing; false when one did not take the focus.
    static bool visitFields(TMainWin& main, QStringList& commas) {
        for (QWidget* panel :
             {static_cast<QWidget*>(main.EditorPanel), static_cast<QWidget*>(main.ExtPanel)}) {
            if (!panel) continue;
            for (QWidget* w : panel->findChildren<QWidget*>()) {
                if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
                w->setFocus(Qt::TabFocusReason);
                if (!w->hasFocus()) return false;
                if (auto* e = qobject_cast<TNumEdit*>(w); e && e->text().contains(QLatin1Char(',')))
                    commas << e->objectName() + QStringLiteral(" ") + e->text();
            }
        }
        if (QWidget* last = QApplication::focusWidget()) last->clearFocus();
        return true;
    }

    // Chooses item `item` of a tap or reflection list with the keyboard.
    static bool chooseItem(TListCombo* items, int item) {
        items->setFocus();
        while (items->currentIndex() < item) QTest::keyClick(items, Qt::Key_Down);
        while (items->currentIndex() > item) QTest::keyClick(items, Qt::Key_Up);
        return items->currentIndex() == item;
    }

    // An in-range patch of every type shown, each field visited (on the
    // extended panels for every item of their list): no byte changes, no
    // parameter notification, the project not marked changed.
    void visitingEveryFieldChangesNothing() {
        TMainWin& main = f_.main();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        for (int bank = 0; bank < kBankCount; ++bank) {
            for (int type = 0; type < kTypesPerBank; ++type) {
                const EffectTypeInfo* info = effectType(bank, type);
                TEditorForm* form = main.Editors.formFor(info);
                if (!form) continue;
                f_.pick(bank, type);
                std::vector<PatchData> patches = {main.EditBuffer};
                for (int fill : kFills)
                    patches.push_back(filledPatch(bank, type, fill));
                for (std::size_t k = 0; k < patches.size(); ++k) {
                    const QString name =
                        QStringLiteral("%1, patch %2").arg(QString::fromLatin1(info->Name)).arg(k);
                    // What Load makes of the patch is in range: shown again, it loads unchanged.
                    // Load corrects only the item of a tap or reflection list that is shown,
                    // so each item is chosen once first.
                    f_.showSlot(0, patches[k]);
                    TListCombo* items = itemList(form);
                    for (int item = 0; items && item < items->count(); ++item) QVERIFY(chooseItem(items, item));
                    f_.showSlot(0, main.EditBuffer);
                    main.ActivePatchWindow->project().Changed = false;
                    f_.showSlot(1, f_.slot(0));
                    QVERIFY2(!f_.changed(), qPrintable(name));
                    main.PendingSend = false;
                    const PatchData before = main.EditBuffer, slotBefore = f_.slot(1);

                    QStringList commas;
                    for (int item = 0; item < (items ? items->count() : 1); ++item) {
                        if (items) QVERIFY(chooseItem(items, item));
                        QVERIFY2(visitFields(main, commas), qPrintable(name));
                    }
                    QVERIFY2(commas.isEmpty(),
                             qPrintable(name + QStringLiteral(": ") + commas.join(QStringLiteral(", "))));
                    QVERIFY2(main.EditBuffer == before, qPrintable(name));
                    QVERIFY2(f_.slot(1) == slotBefore, qPrintable(name));
                    QVERIFY2(!main.PendingSend, qPrintable(name));
                    QVERIFY2(!f_.changed(), qPrintable(name));
                }
            }
        }
    }

    void everyTypeShowsLoadsAndPrints() {
        TMainWin& main = f_.main();
        QStringList notBuilt;
        for (int bank = 0; bank < kBankCount; ++bank) {
            for (int type = 0; type < kTypesPerBank; ++type) {
                const EffectTypeInfo* info = effectType(bank, type);
                const QString name = QString::fromLatin1(info->Name);
                f_.pick(bank, type);
                QCOMPARE(int(main.EditBuffer.bank()), bank);
                QCOMPARE(int(main.EditBuffer.type()), type);
                TEditorForm* form = main.Editors.formFor(info);
                if (!form) {
                    QVERIFY2(!main.EditorPanel, qPrintable(name));
                    notBuilt << name;
                    continue;
                }
                QVERIFY2(main.EditorPanel == form->GetPanel(), qPrintable(name));
                QVERIFY2(form->GetPanel()->isVisible(), qPrintable(name));
                if (bank == kExtraBank) {
                    QVERIFY2(form->GetExtPanel(), qPrintable(name));
                    QVERIFY2(main.ExtPanel == form->GetExtPanel(), qPrintable(name));
                    QVERIFY2(form->GetExtPanel()->isVisible(), qPrintable(name));
                } else {
                    QVERIFY2(!main.ExtPanel, qPrintable(name));
                }

                // The type starts from its editor's remembered (here: default)
                // patch, and showing it corrected nothing.
                PatchData expected = form->savedPatch();
                for (const KnownCorrection& k : kKnownCorrections)
                    if (k.bank == bank && k.type == type)
                        expected[static_cast<std::size_t>(k.byte)] = static_cast<std::uint8_t>(k.corrected);
                for (std::size_t i = PatchData::kMix; i < PatchData::kSize; ++i)
                    QVERIFY2(main.EditBuffer[i] == expected[i],
                             qPrintable(name + QStringLiteral(" byte %1").arg(i)));
                QCOMPARE(f_.slot(0), main.EditBuffer);
                main.ActivePatchWindow->project().Changed = false;
                const PatchData before = main.EditBuffer;
                form->Load();
                QVERIFY2(!f_.changed(), qPrintable(name));
                QCOMPARE(main.EditBuffer, before);

                // Its lines in the text list: each indented, none unformatted.
                std::ostringstream out;
                printParameters(out, main.EditBuffer);
                const QString text = QString::fromStdString(out.str());
                QVERIFY2(!text.isEmpty(), qPrintable(name));
                QVERIFY2(text.endsWith(QLatin1Char('\n')), qPrintable(name));
                for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                    QVERIFY2(line.startsWith(QStringLiteral("    ")),
                             qPrintable(name + QStringLiteral(": ") + line));
                    QVERIFY2(!line.contains(QLatin1Char('%')),
                             qPrintable(name + QStringLiteral(": ") + line));
                }
            }
        }
        if (!notBuilt.isEmpty()) qInfo("not built yet: %s", qPrintable(notBuilt.join(QStringLiteral(", "))));
        // Whatever is built so far, the walk saw panels.
        QVERIFY(notBuilt.size() < kEffectTypeCount);
    }

    void theHandShowsOnlyOverTheGraphsWhoseBankGivesIt() {
        // Over a draggable graph the pointer is a hand in the REVERB, DELAY
        // (but RHYTHM), EFFECTS and SFX banks; elsewhere it stays the arrow,
        // also over the 31BAND GEQ's band faders.
        TMainWin& main = f_.main();
        int graphs = 0;
        for (std::size_t u = 0; u < kEditorUnitCount; ++u) {
            const auto unit = static_cast<EditorUnit>(u);
            TEditorForm* form = main.Editors.form(unit);
            if (!form) continue;
            for (QWidget* panel : {static_cast<QWidget*>(form->GetPanel()), static_cast<QWidget*>(form->GetExtPanel())}) {
                if (!panel) continue;
                for (TNewPaintBox* box : panel->findChildren<TNewPaintBox*>()) {
                    const bool draggable = box->findChild<GraphDrag*>() != nullptr;
                    const bool fader = unit == EditorUnit::Geq && box->objectName().startsWith(QStringLiteral("PaintBox"));
                    if (!draggable && !fader) continue;
                    ++graphs;
                    const bool hand = box->testAttribute(Qt::WA_SetCursor) && box->cursor().shape() == Qt::PointingHandCursor;
                    QVERIFY2(hand == (draggable && handOverGraphs(unit)),
                             qPrintable(form->objectName() + QLatin1Char(' ') + box->objectName()));
                }
            }
        }
        QVERIFY(graphs > 0);
    }
};

QTEST_MAIN(EditorWalkTest)
#include "editor_walk_test.moc"

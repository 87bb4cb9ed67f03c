// Every effect type, picked on the bank and type selectors as a user would:
// its panel (and in EXTRA its extended panel) is shown, its default patch
// loads without a correction, and the text list prints its lines. Driven by
// the type table and the editor registry, so each editor is walked as soon
// as it is built.

#include "EditorFixture.h"

#include "effects/EditorPrint.h"
#include "effects/EffectTypeTable.h"
#include "effects/GraphDrag.h"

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

} // namespace

class EditorWalkTest : public QObject {
    Q_OBJECT
    EditorFixture f_;

private Q_SLOTS:
    void init() { QVERIFY(f_.start()); }
    void cleanup() { f_.stop(); }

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

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a patch does not change it: a list byte past the list's last item
// stays as it is, the fields of a multi-tap item that is not shown keep their
// bytes, and the editor shown before remembers the patch selected now.

#include "EditorFixture.h"

#include "controls/ListCombo.h"
#include "controls/NewStringGrid.h"
#include "effects/EditorPrint.h"
#include "effects/extra/Er.h"
#include "effects/extra/ErWin.h"
#include "effects/extra/Tap10.h"
#include "effects/extra/Tap10Win.h"
#include "effects/extra/Tap20.h"
#include "effects/extra/Tap20Win.h"
#include "effects/fx/Pha.h"
#include "effects/mixdown/Fin.h"
#include "effects/mixdown/FinWin.h"
#include "effects/reverb/Hall.h"
#include "effects/sfx/Ring.h"
#include "library/ProjectFile.h"

#include <QFile>

#include <sstream>

using namespace klv;

namespace {

// The editor's default block of the type, as the editor starts.
const editor::Defaults& defaultsOf(int bank, int type) {
    switch (bank * kTypesPerBank + type) {
    case 2 * kTypesPerBank + 3: return pha::defaults();
    case 3 * kTypesPerBank + 1: return ring::defaults();
    case 5 * kTypesPerBank + 0: return fin::defaults();
    case 6 * kTypesPerBank + 2: return tap20::defaults();
    case 6 * kTypesPerBank + 3: return tap10::defaults();
    case 6 * kTypesPerBank + 5: return er::defaults();
    default: return hall::defaults(); // the REVERB bank and DIMENSION
    }
}

// A patch of `bank`, `type` from its editor's defaults, with `bytes` over them.
PatchData patchFrom(int bank, int type, std::vector<std::pair<int, int>> bytes = {}) {
    PatchData p;
    p.setBank(static_cast<std::uint8_t>(bank));
    p.setType(static_cast<std::uint8_t>(type));
    editor::SavedPatch(defaultsOf(bank, type)).init(p);
    for (auto [b, v] : bytes) p[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(v);
    return p;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ShowPatchTest : public QObject {
    Q_OBJECT
    EditorFixture f_;
    QTemporaryDir dir_;

    TMainWin& main() { return f_.main(); }
    TPatchWin* list() { return main().ActivePatchWindow; }
    TEditorForm* formOf(int bank, int type) { return main().Editors.formFor(effectType(bank, type)); }
    bool marked() {
        return main().windowTitle().endsWith(QLatin1Char('*')) || list()->windowTitle().endsWith(QLatin1Char('*'));
    }
    void settle() {
        list()->project().Changed = false;
        main().MarkSaved();
    }
    // The patch list in front, as when the user works in it.
    void activateList() {
        list()->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == list());
    }
    // The user picks an item of a multi-tap list with the keyboard.
    static void pick(TListCombo* combo, int item) {
        combo->setFocus();
        while (combo->currentIndex() < item) QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > item) QTest::keyClick(combo, Qt::Key_Up);
    }

private Q_SLOTS:
    void init() { QVERIFY(f_.start()); }
    void cleanup() { f_.stop(); }

    void aListBytePastTheLastItemStaysAsItIs() {
        struct Case {
            const char* name;
            int bank, type;
        };
        const Case cases[] = {
            {"FINAL", 5, 0}, {"PHASER", 2, 3}, {"RING-MOD", 3, 1}, {"HALL", 0, 0}, {"DIMENSION", 3, 5},
        };
        for (const Case& c : cases) {
            for (int byte : {11, 12, 200, 255}) {
                const QString what = QStringLiteral("%1 byte %2").arg(QLatin1String(c.name)).arg(byte);
                PatchData p = patchFrom(c.bank, c.type);
                p[3] = static_cast<std::uint8_t>(byte);
                f_.slot(1) = p;
                settle();
                main().ShowPatch(1);
                QVERIFY2(f_.slot(1) == p, qPrintable(what));
                QVERIFY2(main().EditBuffer == p, qPrintable(what));
                QVERIFY2(!f_.changed() && !marked(), qPrintable(what));
                // No item is selected, and the list tells of none.
                auto* combo = static_cast<TListCombo*>(formOf(c.bank, c.type)->control(3));
                QVERIFY2(combo->currentIndex() == -1, qPrintable(what));
                QVERIFY2(combo->currentText().isEmpty(), qPrintable(what));
                QVERIFY2(combo->statusTip().isEmpty(), qPrintable(what));
                std::ostringstream out;
                printParameters(out, p);
                QVERIFY2(!out.str().empty(), qPrintable(what));
            }
        }
    }

    void finalDrawsAByteAboveTenWithTheLastCharactersCrossovers() {
        auto* fin = f_.form<TFinWin>(EditorUnit::Fin);
        PatchData p = patchFrom(5, 0);
        p[3] = 10; // "11.Maximum"
        f_.showSlot(1, p);
        const QImage last = fin->FinPaint->grab().toImage();
        p[3] = 9; // "10.Walkie Talkie": other crossovers
        f_.showSlot(2, p);
        const QImage other = fin->FinPaint->grab().toImage();
        QVERIFY(other != last);
        p[3] = 57;
        f_.showSlot(3, p);
        QCOMPARE(fin->FinPaint->grab().toImage(), last);
        QCOMPARE(int(f_.slot(3)[3]), 57);
    }

    void choosingAnItemAfterNoneStoresIt() {
        PatchData p = patchFrom(2, 3); // PHASER
        p[3] = 40;
        f_.showSlot(0, p);
        auto* stage = static_cast<TListCombo*>(formOf(2, 3)->control(3));
        Q_EMIT stage->activated(4);
        QCOMPARE(int(f_.slot(0)[3]), 4);
        QVERIFY(f_.changed());
    }

    void fieldsOfAnItemNotShownKeepTheirBytes() {
        struct Case {
            const char* name;
            int type;
            int item;                               // the item holding the stray bytes
            std::vector<std::pair<int, int>> stray; // byte, value
            std::vector<std::pair<int, int>> shown; // byte, value once the item is shown
        };
        const Case cases[] = {
            {"20TAP DLY", 2, 3,
             {{tap20::timeByte(6), 200}, {tap20::timeByte(7), 255}, {tapdly::levelByte(3), 150}},
             {{tap20::timeByte(6), 127}, {tap20::timeByte(7), 127}, {tapdly::levelByte(3), 99}}},
            // 1500 ms, and a low byte past its hundreds
            {"10TAP DLY", 3, 5,
             {{tap10::timeByte(5), 15}, {tap10::timeByte(5) + 1, 0}, {tap10::timeByte(8), 3}, {tap10::timeByte(8) + 1, 150},
              {tapdly::levelByte(5), 120}},
             {{tap10::timeByte(5), 14}, {tap10::timeByte(5) + 1, 86}, {tapdly::levelByte(5), 99},
              // not shown yet: still as stored
              {tap10::timeByte(8), 3}, {tap10::timeByte(8) + 1, 150}}},
            {"EARLY REF.", 5, 4, {{er::timeByte(4), 200}, {er::panByte(4), 150}, {er::mixByte(4), 101}},
             {{er::timeByte(4), 127}, {er::panByte(4), 100}, {er::mixByte(4), 100}}},
        };
        for (const Case& c : cases) {
            const QString name = QString::fromLatin1(c.name);
            const PatchData p = patchFrom(6, c.type, c.stray);
            f_.slot(1) = p;
            settle();
            main().ShowPatch(1); // the first item is shown
            QVERIFY2(f_.slot(1) == p && main().EditBuffer == p, qPrintable(name));
            QVERIFY2(!f_.changed() && !marked(), qPrintable(name));
            main().ShowPatch(0);
            main().ShowPatch(1);
            QVERIFY2(f_.slot(1) == p, qPrintable(name));

            // Shown, the item's fields bring its bytes into their ranges.
            TListCombo* sel = c.type == 2   ? f_.form<TTap20Win>(EditorUnit::Tap20)->TapSel()
                              : c.type == 3 ? f_.form<TTap10Win>(EditorUnit::Tap10)->TapSel()
                                            : f_.form<TErWin>(EditorUnit::Er)->TapSel();
            pick(sel, c.item);
            for (auto [b, v] : c.shown)
                QVERIFY2(f_.slot(1)[static_cast<std::size_t>(b)] == v, qPrintable(name + QStringLiteral(" byte %1").arg(b)));
            QVERIFY2(f_.changed(), qPrintable(name));
            pick(sel, 0);
        }
    }

    void theEditorShownBeforeRemembersTheNewlySelectedPatch() {
        TEditorForm* hall = formOf(0, 0);
        f_.slot(1) = patchOf(0, 0, 2, 3, 12, 12, 40);    // HALL, time 4
        f_.slot(2) = patchOf(1, 6, 7, 9, 25, 11, 60);    // DLY+REV
        activateList();
        list()->PatchGrid->setCurrentCell(1, 1);
        QCOMPARE(main().CurrentSlot, 1);
        list()->PatchGrid->setCurrentCell(2, 1);
        QCOMPARE(main().CurrentSlot, 2);
        // The reverb editor's Save ran once slot 3's bytes were in the buffer.
        QCOMPARE(hall->savedPatch(), f_.slot(2));
        // So HALL chosen now starts from them.
        f_.clickRow(main().BankSel, 0, kBankCount);
        QCOMPARE(main().EditorPanel, hall->GetPanel());
        QCOMPARE(int(main().EditBuffer.mix()), 60);
        QCOMPARE(int(main().EditBuffer[3]), 7);
        QCOMPARE(int(main().EditBuffer[4]), 9);
        QCOMPARE(int(main().EditBuffer[6]), 11);
        QCOMPARE(f_.slot(2), main().EditBuffer);
    }

    void aProjectSteppedThroughRowByRowIsSavedAsItWasRead() {
        // In-range patches but for list bytes past their lists and stray
        // bytes in multi-tap items that are not shown.
        Project p = newProject();
        const std::vector<PatchData> patches = {
            patchFrom(5, 0, {{3, 11}}),  // FINAL
            patchFrom(2, 3, {{3, 200}}), // PHASER
            patchFrom(3, 1, {{3, 255}}), // RING-MOD
            patchFrom(0, 2, {{3, 13}}),  // PLATE
            patchFrom(6, 2, {{tap20::timeByte(19), 128}, {tapdly::levelByte(9), 100}}),
            patchFrom(6, 3, {{tap10::timeByte(1), 20}, {tap10::timeByte(1) + 1, 99}}),
            patchFrom(6, 5, {{er::timeByte(9), 128}, {er::panByte(2), 255}, {er::mixByte(7), 101}}),
            patchFrom(5, 0, {{3, 99}}),  // FINAL again, after another editor
            patchFrom(3, 5, {{3, 11}}),  // DIMENSION
            patchFrom(6, 2, {{tap20::timeByte(2), 255}}),
        };
        for (std::size_t i = 0; i < patches.size(); ++i) {
            p.Entries[i].Data = patches[i];
            p.Entries[i].Name = "Row " + std::to_string(i + 1);
        }
        const QString path = dir_.filePath(QStringLiteral("stray.vlp"));
        QCOMPARE(writeProjectFile(path.toStdString(), p, CodePage::Cp1252), FileResult::Ok);
        const QByteArray before = readAll(path);
        QCOMPARE(before.size(), 37730);

        QVERIFY(main().openProject(path));
        TPatchWin* w = list();
        QCOMPARE(w->currentRow(), 1);
        activateList();
        w->PatchGrid->setFocus();
        const int rows = static_cast<int>(patches.size());
        for (int row = 2; row <= rows + 1; ++row) {
            QTest::keyClick(w->PatchGrid, Qt::Key_Down);
            QCOMPARE(w->currentRow(), row);
            QCOMPARE(main().CurrentSlot, row - 1);
            QVERIFY2(!marked(), qPrintable(QStringLiteral("row %1").arg(row)));
        }
        for (int row = rows; row >= 1; --row) {
            QTest::keyClick(w->PatchGrid, Qt::Key_Up);
            QCOMPARE(w->currentRow(), row);
            QCOMPARE(main().CurrentSlot, row - 1);
            QVERIFY2(!marked(), qPrintable(QStringLiteral("row %1").arg(row)));
        }
        QVERIFY(!w->project().Changed);
        main().FileSaveExecute();
        QCOMPARE(readAll(path), before);
    }
};

QTEST_MAIN(ShowPatchTest)
#include "show_patch_test.moc"

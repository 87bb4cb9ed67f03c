// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graphic keyboard against the built-in KLV-3500: what it sends when keys
// are pressed and dragged, when its fields are used, and that a held note
// always gets its note off.

#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/BPButton.h"
#include "controls/ListCombo.h"
#include "controls/NewPaintBox.h"
#include "controls/UpDown.h"
#include "library/PatchWin.h"
#include "midi/BuiltinDriver.h"
#include "midi/DeviceMessages.h"
#include "midi/GkbdGeometry.h"
#include "midi/GkbdWin.h"
#include "midi/Midi.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace klv;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The port component over a fresh built-in unit, its output open (unless told).
struct Rig {
    std::shared_ptr<BuiltinDevice> device = std::make_shared<BuiltinDevice>();
    std::unique_ptr<TMidi> midi;

    explicit Rig(bool openOutput = true) {
        std::vector<std::unique_ptr<MidiDriver>> drivers;
        drivers.push_back(std::make_unique<BuiltinDriver>(device));
        midi = std::make_unique<TMidi>(std::move(drivers));
        if (openOutput) midi->OpenMidiOut();
    }
    // Opens the keyboard and waits until it is on screen.
    TGkbdWin* keyboard() {
        midi->OpenKBD();
        TGkbdWin* w = TMidi::KeyboardWindow();
        if (w && !QTest::qWaitForWindowExposed(w)) return nullptr;
        return w;
    }
    std::vector<Bytes> received() const { return receivedBy(*device); }
    static std::vector<Bytes> receivedBy(BuiltinDevice& d) {
        std::vector<Bytes> r;
        d.withBus([&](emu::Bus& bus) { r = bus.units.front().received; });
        return r;
    }
    // What the unit has taken in, once it has `n` messages and a stray one would have come too.
    std::vector<Bytes> settle(std::size_t n) {
        (void)QTest::qWaitFor([&] { return received().size() >= n; }, 2000); // the comparison tells
        QTest::qWait(20);
        return received();
    }
};

// Where a user points at `note`: low on a white key, in the middle of a black one.
QPoint on(const TGkbdWin* w, int note) {
    const gkbd::KeyRect r = gkbd::keyRect(w->keySize(), note);
    const int x = (r.left + r.right - 1) / 2;
    return {x, gkbd::isBlackNote(note) ? r.bottom / 2 : r.bottom - 3};
}

void press(TGkbdWin* w, int note) { QTest::mousePress(w->KBDimage, Qt::LeftButton, {}, on(w, note)); }
void moveTo(TGkbdWin* w, const QPoint& p) { QTest::mouseMove(w->KBDimage, p); }
void release(TGkbdWin* w, const QPoint& p) { QTest::mouseRelease(w->KBDimage, Qt::LeftButton, {}, p); }

void typeAndEnter(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

// A pixel of a grabbed widget at logical x, y, whatever the pixel ratio.
QColor pixel(const QImage& img, qreal x, qreal y) {
    const qreal dpr = img.devicePixelRatio();
    return img.pixelColor(int(x * dpr), int(y * dpr));
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(!TMidi::KeyboardWindow()); } // each test starts without the window

    void draggingFromC4ToD4EndsC4BeforeD4Starts() {
        Rig rig;
        TGkbdWin* w = rig.keyboard();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Graphic KBD"));
        QCOMPARE(w->Port(), rig.midi.get());
        moveTo(w, on(w, 60));
        QCOMPARE(w->StatusBar->currentMessage(), QStringLiteral("C4(60)"));
        press(w, 60);
        QCOMPARE(w->HeldNote(), 60);
        moveTo(w, on(w, 61) + QPoint(0, 40)); // still C#4's column, but below the black key: D4
        QCOMPARE(w->HeldNote(), 62);
        QCOMPARE(w->StatusBar->currentMessage(), QStringLiteral("D4(62)"));
        release(w, on(w, 62));
        QCOMPARE(w->HeldNote(), -1);
        const std::vector<Bytes> expected = {{0x90, 60, 100}, {0x80, 60, 64}, {0x90, 62, 100}, {0x80, 62, 64}};
        QCOMPARE(rig.settle(4), expected);
    }

    void leavingTheKeysKeepsTheNoteUntilTheButtonComesUp() {
        Rig rig;
        TGkbdWin* w = rig.keyboard();
        QVERIFY(w);
        press(w, 61);
        const QPoint outside(on(w, 61).x(), w->KBDimage->height() + 30);
        moveTo(w, outside);
        QCOMPARE(w->HeldNote(), 61);
        rig.settle(1);
        release(w, outside);
        const std::vector<Bytes> expected = {{0x90, 61, 100}, {0x80, 61, 64}};
        QCOMPARE(rig.settle(2), expected);
    }

    void closingTheWindowWithAKeyHeldEndsTheNote() {
        Rig rig;
        TGkbdWin* w = rig.keyboard();
        QVERIFY(w);
        typeAndEnter(w->VeloEdit, QStringLiteral("90"));
        press(w, 48);
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        QCOMPARE(w->HeldNote(), -1);
        const std::vector<Bytes> expected = {{0x90, 48, 90}, {0x80, 48, 64}};
        QCOMPARE(rig.settle(2), expected);
        release(w, on(w, 48)); // a late release sends nothing more
        QCOMPARE(rig.settle(2), expected);
        // Closing only hid it: the next open shows the same window as it was.
        QCOMPARE(rig.keyboard(), w);
        QCOMPARE(w->VeloEdit->text(), QStringLiteral("90"));
        // Destroying it while a key is held ends the note too.
        press(w, 50);
        rig.midi->CloseKBD();
        QVERIFY(!TMidi::KeyboardWindow());
        QCOMPARE(rig.settle(4).back(), (Bytes{0x80, 50, 64}));
    }

    void theOutputClosingEndsTheNoteFirst() {
        Rig rig;
        TGkbdWin* w = rig.keyboard();
        QVERIFY(w);
        press(w, 72);
        rig.midi->CloseMidiOut();
        QCOMPARE(w->HeldNote(), -1);
        const std::vector<Bytes> expected = {{0x90, 72, 100}, {0x80, 72, 64}};
        QCOMPARE(rig.settle(2), expected);
        release(w, on(w, 72));
        QCOMPARE(rig.settle(2), expected);
        // Destroying the component takes the window with it.
        rig.midi.reset();
        QVERIFY(!TMidi::KeyboardWindow());
    }

    // Nothing plays while the output is closed: the status bar says so for as long.
    void offLineTheStatusBarSaysWhyNothingPlays() {
        Rig rig(false);
        TGkbdWin* w = rig.keyboard();
        QVERIFY(w);
        const auto saysOffLine = [w] {
            for (const QLabel* l : w->StatusBar->findChildren<QLabel*>())
                if (l->isVisible() && l->text() == QStringLiteral("Off line: go on line to play"))
                    return true;
            return false;
        };
        QVERIFY(saysOffLine());
        press(w, 60);
        release(w, on(w, 60));
        moveTo(w, on(w, 62));
        QCOMPARE(w->StatusBar->currentMessage(), QStringLiteral("D4(62)"));
        QVERIFY(saysOffLine()); // beside the note, not instead of it
        QVERIFY(rig.received().empty());

        QCOMPARE(rig.midi->OpenMidiOut(), 0);
        QVERIFY(!saysOffLine());
        press(w, 64);
        release(w, on(w, 64));
        const std::vector<Bytes> expected = {{0x90, 64, 100}, {0x80, 64, 64}};
        QCOMPARE(rig.settle(2), expected);

        rig.midi->CloseMidiOut();
        QVERIFY(saysOffLine());
    }

    void valueEditLimitsTypedNumbersAndSendsThem() {
        Rig rig;
        TGkbdWin* w = rig.keyboard();
        QVERIFY(w);
        QCOMPARE(w->MessCombo->count(), 96);
        QCOMPARE(w->MessCombo->itemText(0), QStringLiteral("Pitch Bender"));
        QCOMPARE(w->MessCombo->currentIndex(), -1);
        typeAndEnter(w->ValEdit, QStringLiteral("30")); // no message chosen: nothing goes out
        QCOMPARE(w->ValUD->Position(), 30);
        w->MessCombo->setCurrentIndex(7);
        typeAndEnter(w->ValEdit, QStringLiteral("300"));
        QCOMPARE(w->ValEdit->text(), QStringLiteral("127"));
        QCOMPARE(w->ValUD->Position(), 127);
        w->MessCombo->setCurrentIndex(0);
        QTest::mouseClick(w->ValUD, Qt::LeftButton, {}, QPoint(7, w->ValUD->height() - 3)); // the lower arrow
        QCOMPARE(w->ValEdit->text(), QStringLiteral("126"));
        typeAndEnter(w->ValEdit, QStringLiteral("many"));
        QCOMPARE(w->ValEdit->text(), QStringLiteral("0"));
        const std::vector<Bytes> expected = {{0xB0, 7, 127}, {0xE0, 0, 126}, {0xE0, 0, 0}};
        QCOMPARE(rig.settle(3), expected);
    }

    void bankProgramVelocityAndChannel() {
        Rig rig;
        TGkbdWin* w = rig.keyboard();
        QVERIFY(w);
        QVERIFY(w->BankEdit->isReadOnly());
        QVERIFY(w->ChEdit->isReadOnly());
        QTest::mouseClick(w->BankUpDown, Qt::LeftButton, {}, QPoint(7, 3)); // the upper arrow
        QCOMPARE(w->BankEdit->text(), QStringLiteral("1"));
        typeAndEnter(w->PrgEdit, QStringLiteral("5"));
        typeAndEnter(w->VeloEdit, QStringLiteral("300")); // limited, and sends nothing
        QCOMPARE(w->VeloUpDown->Position(), 127);
        QTest::mouseClick(w->ChUpDown, Qt::LeftButton, {}, QPoint(7, 3));
        QCOMPARE(w->ChEdit->text(), QStringLiteral("2"));
        press(w, 60);
        release(w, on(w, 60));
        // A program change is two bytes on the wire, nothing after it.
        const std::vector<Bytes> expected = {
            {0xB0, 0, 1}, {0xC0, 0}, {0xC0, 5}, {0x91, 60, 127}, {0x81, 60, 64}};
        QCOMPARE(rig.settle(5), expected);
        // The unit recalled the patch its table names for program 5.
        PatchData current, recalled;
        rig.device->withBus([&](emu::Bus& b) {
            current = b.units.front().current;
            recalled = b.units.front().memory[b.units.front().table[5]];
        });
        QCOMPARE(current, recalled);
    }

    void keySizeSteps() {
        Rig rig;
        TGkbdWin* w = rig.keyboard();
        QVERIFY(w);
        QCOMPARE(w->KBDimage->size(), QSize(701, 80));
        const int smaller[] = {9, 8, 7, 6, 5, 5};
        for (int width : smaller) {
            QTest::mouseClick(w->SmallBtn, Qt::LeftButton);
            QCOMPARE(w->keySize().keyWidth, width);
        }
        QCOMPARE(w->keySize().keyHeight, 48);
        QCOMPARE(w->KBDimage->size(), QSize(351, 48));
        // The keys are found where they are drawn now.
        press(w, 60);
        release(w, on(w, 60));
        QCOMPARE(rig.settle(2).front(), (Bytes{0x90, 60, 100}));
        QCOMPARE(on(w, 60).x(), 177);
        for (int i = 0; i < 5; ++i) QTest::mouseClick(w->BigBtn, Qt::LeftButton);
        QCOMPARE(w->keySize().keyWidth, 10);
        const int bigger[] = {11, 12, 13, 15};
        for (int width : bigger) {
            QTest::mouseClick(w->BigBtn, Qt::LeftButton);
            QCOMPARE(w->keySize().keyWidth, width);
        }
        QCOMPARE(w->KBDimage->width(), 15 * 70 + 1);
        QCOMPARE(w->KBDimage->height(), w->keySize().keyHeight);
        // The play button is down and out of reach.
        QVERIFY(!w->PlayBtn->isEnabled());
        QVERIFY(w->PlayBtn->Hilite());
    }

    void theHeldKeyWearsALampAndTheBordersStaySharp() {
        Rig rig;
        TGkbdWin* w = rig.keyboard();
        QVERIFY(w);
        press(w, 60);
        const QImage img = w->KBDimage->grab().toImage();
        const gkbd::KeyRect m = gkbd::heldMarker(w->keySize(), 60);
        const QColor lamp = pixel(img, (m.left + m.right) / 2.0, (m.top + m.bottom) / 2.0);
        QVERIFY2(lamp.red() > 200 && lamp.green() > 120 && lamp.blue() < 100, qPrintable(lamp.name()));
        const QColor ivory = pixel(img, 375, 70); // E4
        QVERIFY2(ivory.lightness() > 180, qPrintable(ivory.name()));
        const QColor ebony = pixel(img, 360, 20); // C#4
        QVERIFY2(ebony.lightness() < 90, qPrintable(ebony.name()));
        // The border between E4 and F4 fills whole device pixels, its neighbours stay light.
        const qreal dpr = img.devicePixelRatio();
        const int border = int(380 * dpr), y = int(70 * dpr);
        for (int x = border; x < int(381 * dpr); ++x) QVERIFY(img.pixelColor(x, y).lightness() < 40);
        QVERIFY(img.pixelColor(border - 1, y).lightness() > 150);
        QVERIFY(img.pixelColor(int(381 * dpr), y).lightness() > 150);
        release(w, on(w, 60));
        const QImage after = w->KBDimage->grab().toImage();
        QVERIFY(pixel(after, (m.left + m.right) / 2.0, (m.top + m.bottom) / 2.0).lightness() > 150);
    }

    void theMidiMenuOpensItAlsoByShortcutAndGoingOffLineEndsTheNote() {
        QTemporaryDir dir;
        TMainWin main(quietSetup(dir));
        QAction* item = main.action(QStringLiteral("KbdMenu"));
        QVERIFY(item);
        QVERIFY(main.menu(QStringLiteral("MidiMenu"))->actions().contains(item));
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
        item->trigger();
        TGkbdWin* w = TMidi::KeyboardWindow();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->Port(), main.MIDI);
        w->close();
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(TMidi::KeyboardWindow(), w); // the same window again

        QCOMPARE(main.MIDI->OpenMidiOut(), 0);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        press(w, 64);
        main.GoOffLine();
        QCOMPARE(w->HeldNote(), -1);
        const std::vector<Bytes> expected = {{0x90, 64, 100}, {0x80, 64, 64}};
        QTRY_COMPARE(Rig::receivedBy(*main.Builtin), expected);
        release(w, on(w, 64));
        for (TPatchWin* p : main.PatchWindows) p->project().Changed = false;
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric edit driven with real key and mouse events.

#include "controls/NumEdit.h"
#include "effects/EqText.h"

#include <QtTest>

#include <cmath>
#include <limits>

using klv::TNumEdit;

namespace {

// Counts the events a control raises.
struct Events {
    int changed = 0;
    int decided = 0;
    int clicked = 0;
    // Replaces the three handlers of the control, so make an Events after make(): the changes that
    // SetMin, SetMax and SetValue cause during setup are then not counted. The handlers keep a
    // pointer to this object, and a copy would not receive the counts.
    explicit Events(TNumEdit& e) {
        e.OnChanged = [this](TNumEdit*) { ++changed; };
        e.OnDecided = [this](TNumEdit*) { ++decided; };
        e.OnClick = [this](TNumEdit*) { ++clicked; };
    }
};

} // namespace

// Every slot runs as one test, and cleanup() runs after each one and after each data row. Apart
// from the defaults test, the tests get their control from make(), so no value, handler or cursor
// carries over from one to the next.
class NumEditTest : public QObject {
    Q_OBJECT
    QWidget* host_ = nullptr;
    // A child of host_, deleted along with it. The pointer is stale after cleanup() until the next
    // make().
    TNumEdit* edit_ = nullptr;

    // The control as editors use it: 40 x 20, shown and focused.
    TNumEdit& make(int min, int max, int value) {
        delete host_;
        host_ = new QWidget;
        host_->resize(120, 60);
        edit_ = new TNumEdit(host_);
        edit_->setGeometry(10, 10, 40, 20);
        // The bounds go in before the value. With the value first, the 500 of make(0, 1000, 500)
        // would be cut to the default maximum of 127 and stay there when the maximum rises.
        edit_->SetMin(min);
        edit_->SetMax(max);
        edit_->SetValue(value);
        host_->show();
        edit_->setFocus();
        return *edit_;
    }

    // The points assume the 40 x 20 size set in make(): x 36 lies in the strip at the right edge,
    // and the middle row 10 divides its upper half from its lower half.
    const QPoint upper{36, 5};  // spin zone, upper half
    const QPoint lower{36, 15}; // spin zone, lower half
    const QPoint textArea{10, 10};

private Q_SLOTS:
    void cleanup() {
        delete host_;
        // Without the null, the delete in the next make() would free the same widget a second
        // time.
        host_ = nullptr;
    }

    void newControlDefaults() {
        TNumEdit e;
        QCOMPARE(e.Min(), 0);
        QCOMPARE(e.Max(), 127);
        QCOMPARE(e.Value(), 0);
        QCOMPARE(e.text(), QStringLiteral("0"));
        // Tests the one flag rather than the whole value, because the alignment of a line edit
        // also carries a vertical part.
        QVERIFY(e.alignment() & Qt::AlignRight);
    }

    void setValueClampsAndRaisesOnlyOnChange_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("changed");
        QTest::newRow("inside") << 0 << 127 << 5 << 9 << 9 << 1;
        QTest::newRow("same value") << 0 << 127 << 5 << 5 << 5 << 0;
        QTest::newRow("above max") << 1 << 10 << 5 << 99 << 10 << 1;
        // 99 is cut to 10, which the control already holds, so no change is raised. The event
        // depends on the clamped value and not on the input.
        QTest::newRow("above max at max") << 1 << 10 << 10 << 99 << 10 << 0;
        QTest::newRow("below min") << -12 << 12 << 0 << -40 << -12 << 1;
        // With crossed bounds the minimum is applied last: 7 is first cut to 5 and then lifted to
        // 10. The start value of 10 comes out of make() by the same rule, hence no event.
        QTest::newRow("min above max wins") << 10 << 5 << 10 << 7 << 10 << 0;
    }

    void setValueClampsAndRaisesOnlyOnChange() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QFETCH(int, input);
        QFETCH(int, value);
        QFETCH(int, changed);
        TNumEdit& e = make(min, max, start);
        // A text that matches no value, so the later comparison shows that SetValue wrote the text
        // anew even when the number stayed the same.
        e.setText(QStringLiteral("typed"));
        Events ev(e);
        e.SetValue(input);
        QCOMPARE(e.Value(), value);
        QCOMPARE(ev.changed, changed);
        QCOMPARE(e.text(), QString::number(value)); // also rewritten when unchanged
        QCOMPARE(e.cursorPosition(), e.text().length());
    }

    void boundsPullTheValue() {
        TNumEdit& e = make(0, 127, 100);
        Events ev(e);
        e.SetMax(50);
        QCOMPARE(e.Value(), 50);
        QCOMPARE(ev.changed, 1);
        // The minimum now lies above the maximum of 50 and wins, so the value moves from 50 up to
        // 60.
        e.SetMin(60);
        QCOMPARE(e.Value(), 60);
        QCOMPARE(ev.changed, 2);
        // 60 lies within 60 to 200, so widening the range moves nothing and raises nothing.
        e.SetMax(200);
        QCOMPARE(ev.changed, 2);
    }

    void formattingAndParsingEvents() {
        TNumEdit& e = make(-12, 12, 0);
        // The width of 3 includes the sign, so 5 becomes a space, a plus and the digit. The parser
        // has to trim that padding before it converts.
        e.OnSetText = [](int v) { return QString::asprintf("%+3d", v); };
        e.OnTextToVal = [](const QString& t) { return t.trimmed().toDouble(); };
        e.SetValue(5);
        QCOMPARE(e.text(), QStringLiteral(" +5"));
        // Selected text is replaced by the first key. Without this the typed characters would be
        // added to the formatted text.
        e.selectAll();
        QTest::keyClicks(&e, QStringLiteral("-3"));
        QTest::keyClick(&e, Qt::Key_Return);
        QCOMPARE(e.Value(), -3);
        QCOMPARE(e.text(), QStringLiteral(" -3"));
    }

    // Converting an infinity or a NaN to int is undefined in C++, so the parser's double must be
    // brought into range before the conversion. The infinities go to the bound on their side, and
    // NaN goes to Min.
    void customParserInfinityAndNaNClamp() {
        TNumEdit& e = make(-12, 12, 0);
        for (auto [result, expected] : {std::pair{std::numeric_limits<double>::infinity(), 12},
                                        std::pair{-std::numeric_limits<double>::infinity(), -12},
                                        std::pair{std::nan(""), -12}}) {
            // The parser ignores its text, so the characters typed below matter only as typing.
            // The value is copied into the lambda under a new name because C++17 does not let a
            // lambda capture a structured binding directly.
            e.OnTextToVal = [r = result](const QString&) { return r; };
            QTest::keyClicks(&e, QStringLiteral("x")); // typed: read by the parser on Enter
            QTest::keyClick(&e, Qt::Key_Return);
            QCOMPARE(e.Value(), expected);
        }
    }

    void keys() {
        TNumEdit& e = make(1, 10, 10);
        Events ev(e);
        e.setText(QStringLiteral("7x"));
        // The step starts from the value and not from the text: 10 is already Max, so nothing
        // changes, but the stray "7x" is replaced by the number.
        QTest::keyClick(&e, Qt::Key_PageUp);
        QCOMPARE(e.Value(), 10);
        QCOMPARE(e.text(), QStringLiteral("10"));
        QCOMPARE(ev.changed, 0);
        QTest::keyClick(&e, Qt::Key_PageDown);
        QCOMPARE(e.Value(), 9);
        QCOMPARE(ev.changed, 1);
        // A step by key raises OnChanged but leaves OnDecided to Enter.
        QCOMPARE(ev.decided, 0);

        // Typed text waits for Enter; Escape throws it away.
        e.selectAll();
        QTest::keyClicks(&e, QStringLiteral("4"));
        QCOMPARE(e.Value(), 9);
        QTest::keyClick(&e, Qt::Key_Escape);
        QCOMPARE(e.text(), QStringLiteral("9"));
        QCOMPARE(e.Value(), 9);

        // Letters give 0, which clamps to Min; Enter always decides.
        e.selectAll();
        QTest::keyClicks(&e, QStringLiteral("abc"));
        QTest::keyClick(&e, Qt::Key_Return);
        QCOMPARE(e.Value(), 1);
        QCOMPARE(ev.changed, 2);
        QCOMPARE(ev.decided, 1);
        // The keypad Enter with nothing typed: it decides again, but the value stays at 1 and so
        // OnChanged is silent.
        QTest::keyClick(&e, Qt::Key_Enter);
        QCOMPARE(ev.changed, 2);
        QCOMPARE(ev.decided, 2);

        // A number too large for an integer clamps like any other.
        e.selectAll();
        // Twenty digits exceed even a 64-bit integer, so the text cannot be read through an
        // integer type. It ends at Max, 10.
        QTest::keyClicks(&e, QStringLiteral("99999999999999999999"));
        QTest::keyClick(&e, Qt::Key_Return);
        QCOMPARE(e.Value(), 10);
    }

    void discardedCharacters() {
        TNumEdit& e = make(0, 127, 0);
        e.clear();
        // The exclamation mark and the quote are dropped as they are typed, while the digits
        // around them stay in order.
        QTest::keyClicks(&e, QStringLiteral("1!2\"3"));
        QCOMPARE(e.text(), QStringLiteral("123"));
    }

    void focusOutParsesWithoutDeciding() {
        TNumEdit& e = make(0, 127, 0);
        auto* other = new QLineEdit(host_);
        other->setGeometry(60, 10, 40, 20);
        other->show();
        Events ev(e);
        e.selectAll();
        QTest::keyClicks(&e, QStringLiteral("55"));
        // The event is sent by hand, so the result does not depend on the window system making the
        // test window active.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&e, &out);
        QCOMPARE(e.Value(), 55);
        QCOMPARE(ev.changed, 1);
        QCOMPARE(ev.decided, 0);
    }

    // The frequency fields' texts of 20, 21, 24, 25 and 30 Hz read back one
    // table step up: only typed text is read when the focus leaves.
    void leavingAFieldReadsOnlyTypedText() {
        TNumEdit& e = make(0, 121, 0);
        e.OnSetText = [](int v) { return QString::fromStdString(klv::eq::frequencyText(v)); };
        e.OnTextToVal = [](const QString& t) { return double(klv::eq::frequencyValue(t.toStdString())); };
        auto* next = new QLineEdit(host_);
        next->setGeometry(60, 10, 40, 20);
        next->show();
        // The focus really moves between two fields in this test, and hasFocus() is true only in
        // an active window.
        QVERIFY(QTest::qWaitForWindowActive(host_));
        // Enters the field and leaves it without typing. A failed QVERIFY in here returns from the
        // lambda only.
        auto visit = [&] {
            e.setFocus();
            QVERIFY(e.hasFocus());
            next->setFocus();
            QVERIFY(next->hasFocus());
        };
        Events ev(e);
        for (int index : {0, 1, 3, 4, 7}) {
            e.SetValue(index);
            // SetValue itself raises OnChanged when the index differs from the last one. Zeroing
            // here leaves only what the visit, commitText and Enter cause.
            ev.changed = ev.decided = ev.clicked = 0;
            visit();
            QCOMPARE(e.Value(), index);
            e.commitText(); // as a panel that goes away takes what is typed
            QCOMPARE(e.Value(), index);
            e.setFocus();
            QTest::keyClick(&e, Qt::Key_Return); // Enter on the shown text decides it as it is
            QCOMPARE(e.Value(), index);
            QCOMPARE(ev.changed, 0);
            QCOMPARE(ev.decided, 1);
            next->setFocus();
        }

        // Typed 19 and Enter: 20 Hz; then into the next field, and 20 Hz stays.
        e.setFocus();
        e.selectAll();
        QTest::keyClicks(&e, QStringLiteral("19"));
        QTest::keyClick(&e, Qt::Key_Return);
        QCOMPARE(e.Value(), 0);
        QCOMPARE(e.text(), QStringLiteral("20"));
        // The shown "20" was written by the control, not typed. Reading it again would select
        // index 1.
        next->setFocus();
        QCOMPARE(e.Value(), 0);

        // Typed text is read on leaving as the table reads it: 20 selects 21 Hz.
        e.setFocus();
        e.selectAll();
        QTest::keyClicks(&e, QStringLiteral("20"));
        next->setFocus();
        QCOMPARE(e.Value(), 1);
        QCOMPARE(e.text(), QStringLiteral("21"));
        // Escape throws the typing away: nothing left to read.
        e.setFocus();
        QTest::keyClicks(&e, QStringLiteral("5"));
        QTest::keyClick(&e, Qt::Key_Escape);
        next->setFocus();
        QCOMPARE(e.Value(), 1);
    }

    void clicksInTheSpinZoneStepByOne() {
        TNumEdit& e = make(0, 127, 64);
        Events ev(e);
        // A press and release without movement is one step, 64 to 65, and one decision.
        QTest::mouseClick(&e, Qt::LeftButton, {}, upper);
        QCOMPARE(e.Value(), 65);
        QCOMPARE(ev.decided, 1);
        QTest::mouseClick(&e, Qt::LeftButton, {}, lower);
        QCOMPARE(e.Value(), 64);
        QCOMPARE(ev.decided, 2);
        // OnClick belongs to the text area; the two clicks in the spin zone have not raised it.
        QCOMPARE(ev.clicked, 0);
        QTest::mouseClick(&e, Qt::LeftButton, {}, textArea);
        QCOMPARE(e.Value(), 64);
        QCOMPARE(ev.decided, 2);
        QCOMPARE(ev.clicked, 1);
        QTest::mouseClick(&e, Qt::RightButton, {}, upper);
        QCOMPARE(e.Value(), 64);
    }

    void pressHoldsThePointerAtTheHoldPoint() {
        TNumEdit& e = make(0, 127, 0);
        QList<QPoint> warps;
        e.WarpPointer = [&](const QPoint& g) {
            // The hook receives global coordinates, which are mapped back so they can be compared
            // with points in the control. Returning true tells the control that the pointer was
            // moved.
            warps.append(e.mapFromGlobal(g));
            return true;
        };
        QTest::mousePress(&e, Qt::LeftButton, {}, upper);
        // The hold point keeps the column and lies one row off the middle row 10, on the side that
        // was pressed: 9 for the upper half, 11 for the lower.
        QCOMPARE(warps, (QList<QPoint>{QPoint(36, 9)}));
        // Pixmaps have no comparison of their contents. Equal cache keys mean that both cursors
        // share the same image.
        QVERIFY(e.cursor().pixmap().cacheKey() == TNumEdit::spinCursor(TNumEdit::crInc).pixmap().cacheKey());
        QTest::mouseRelease(&e, Qt::LeftButton, {}, QPoint(36, 9));
        QTest::mousePress(&e, Qt::LeftButton, {}, lower);
        QCOMPARE(warps.last(), QPoint(36, 11));
        QTest::mouseRelease(&e, Qt::LeftButton, {}, QPoint(36, 11));
    }

    void dragUpTenPixelsRaisesByTenAndDecidesOnce() {
        TNumEdit& e = make(0, 127, 20);
        e.WarpPointer = [](const QPoint&) { return true; }; // the pointer is held
        Events ev(e);
        QTest::mousePress(&e, Qt::LeftButton, {}, upper);
        // The distance is counted from hold row 9 and not from the press at 5: the move goes to
        // row -1, ten rows up, and 20 becomes 30.
        QTest::mouseMove(&e, QPoint(36, 9 - 10)); // ten pixels above the hold row
        QCOMPARE(e.Value(), 30);
        QVERIFY(e.cursor().pixmap().cacheKey() == TNumEdit::spinCursor(TNumEdit::crInc).pixmap().cacheKey());
        // The pointer went back to one row above the middle: a move there is no step.
        QTest::mouseMove(&e, QPoint(36, 9));
        QCOMPARE(e.Value(), 30);
        // Row 12 against hold row 9 gives three steps down, 30 to 27, and the cursor changes with
        // the direction.
        QTest::mouseMove(&e, QPoint(36, 12)); // three down
        QCOMPARE(e.Value(), 27);
        QVERIFY(e.cursor().pixmap().cacheKey() == TNumEdit::spinCursor(TNumEdit::crDec).pixmap().cacheKey());
        QTest::mouseRelease(&e, Qt::LeftButton, {}, QPoint(36, 11));
        QCOMPARE(e.Value(), 27); // a drag adds no click step
        QCOMPARE(ev.decided, 1);
        // One event for each move that changed the value, not for each step: 20 to 30, then 30 to
        // 27.
        QCOMPARE(ev.changed, 2);
        QVERIFY(!e.isDragging());
    }

    void dragWorksWhereThePointerCannotBeHeld() {
        TNumEdit& e = make(0, 1000, 500);
        // False means the pointer stays where the user has it, so each move is measured from the
        // previous position instead of from a hold row.
        e.WarpPointer = [](const QPoint&) { return false; };
        Events ev(e);
        QTest::mousePress(&e, Qt::LeftButton, {}, upper); // y 5
        // From 4 to -95 is a hundred moves of one row each, so 500 rises to 600. The release in
        // the same place adds nothing.
        for (int y = 4; y >= -95; --y) QTest::mouseMove(&e, QPoint(36, y)); // 100 pixels up, out of the box
        QCOMPARE(e.Value(), 600);
        QTest::mouseRelease(&e, Qt::LeftButton, {}, QPoint(36, -95));
        QCOMPARE(e.Value(), 600);
        QCOMPARE(ev.decided, 1);
    }

    void doubleClickInTheSpinZoneStepsTwice() {
        TNumEdit& e = make(0, 127, 10);
        // With the pointer held at row 9, the last release there is no drag, and the two steps
        // from 10 to 12 come from the clicks alone.
        e.WarpPointer = [](const QPoint&) { return true; };
        Events ev(e);
        // A double click arrives as press, release, press, double click, release.
        QTest::mouseClick(&e, Qt::LeftButton, {}, upper);
        QTest::mousePress(&e, Qt::LeftButton, {}, upper);
        QTest::mouseDClick(&e, Qt::LeftButton, {}, upper);
        QTest::mouseRelease(&e, Qt::LeftButton, {}, QPoint(36, 9));
        QCOMPARE(e.Value(), 12);
        QCOMPARE(ev.decided, 1); // from the first click only
        QCOMPARE(e.cursorPosition(), e.text().length());
    }

    void hoverCursors() {
        TNumEdit& e = make(0, 127, 10);
        auto hover = [&](QPoint pos) {
            // No button is down, which makes this a hover and not a drag. The event goes straight
            // to the control, and the real pointer is not moved.
            QMouseEvent move(QEvent::MouseMove, pos, e.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&e, &move);
        };
        hover(upper);
        // Hovering shows crIncP or crDecP; crInc and crDec belong to a press.
        QVERIFY(e.cursor().pixmap().cacheKey() == TNumEdit::spinCursor(TNumEdit::crIncP).pixmap().cacheKey());
        hover(lower);
        QVERIFY(e.cursor().pixmap().cacheKey() == TNumEdit::spinCursor(TNumEdit::crDecP).pixmap().cacheKey());
        hover(textArea);
        QCOMPARE(e.cursor().shape(), Qt::IBeamCursor);
    }

    void disabledControlIgnoresTheMouse() {
        TNumEdit& e = make(0, 127, 10);
        e.setEnabled(false);
        // On an enabled control the same click would step 10 to 11.
        QTest::mouseClick(&e, Qt::LeftButton, {}, upper);
        QCOMPARE(e.Value(), 10);
    }
};

// Creates the application and runs the private slots through the meta-object. As the class is
// defined in this source file, the moc output has to be included below it.
QTEST_MAIN(NumEditTest)
#include "num_edit_test.moc"

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Tab key walks the Control Panel of every effect type, as a user without
// a mouse would: each stop it reaches is a control on screen that shows it
// has the focus. Driven by the type table, so a new editor is walked too.
// Also run on an X display (focus_walk_test_x11), where the style is the desktop's.

#include "DesktopTest.h"
#include "EditorFixture.h"

#include "effects/EffectTypeTable.h"

#include <QApplication>

using namespace klv;

namespace {

// What the main window shows where `w` is (clipped as the window clips it).
QImage shownAt(TMainWin& main, const QWidget* w) {
    return main.grab(QRect(w->mapTo(&main, QPoint(0, 0)), w->size())).toImage();
}

QString nameOf(const QWidget* w) {
    return w ? QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
             : QStringLiteral("nothing");
}

} // namespace

class FocusWalkTest : public QObject {
    Q_OBJECT
    EditorFixture f_;

private Q_SLOTS:
    void init() { QVERIFY(f_.start()); }
    void cleanup() { f_.stop(); }

    void everyTabStopOfEveryTypeShowsTheFocus() {
        TMainWin& main = f_.main();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        for (int bank = 0; bank < kBankCount; ++bank) {
            for (int type = 0; type < kTypesPerBank; ++type) {
                f_.pick(bank, type);
                const QString typeName = QString::fromLatin1(effectType(bank, type)->Name);
                main.BankSel->setFocus(Qt::TabFocusReason);
                QWidget* first = QApplication::focusWidget();
                QCOMPARE(first, main.BankSel);
                QWidget* stop = first;
                int stops = 0;
                do {
                    const QString where = typeName + QStringLiteral(": ") + nameOf(stop);
                    QVERIFY2(stop && stop->isVisible() && main.isAncestorOf(stop), qPrintable(where));
                    // With the focus it looks otherwise than with the focus nowhere.
                    const QImage focused = shownAt(main, stop);
                    stop->clearFocus();
                    QVERIFY2(shownAt(main, stop) != focused,
                             qPrintable(where + QStringLiteral(": no focus shown")));
                    stop->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(stop, Qt::Key_Tab);
                    QWidget* next = QApplication::focusWidget();
                    QVERIFY2(next != stop, qPrintable(where + QStringLiteral(": Tab stays")));
                    stop = next;
                    QVERIFY2(++stops < 80, qPrintable(typeName + QStringLiteral(": Tab never comes back")));
                } while (stop != first);
            }
        }
    }
};

KLV_DESKTOP_TEST_MAIN(FocusWalkTest)
#include "focus_walk_test.moc"

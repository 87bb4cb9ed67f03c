// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows go, by their frames: the Control Panel across the top of
// the screen with its title bar on it, the patch lists and the memo window
// below it, the learn table centred, and every window whole on the screen,
// also at a scale factor that leaves little room. Runs offscreen and, as the
// *_x11 tests, on an X display with a window manager (where the frames are
// real); each at scale factors 1 and 2.

#include "DesktopTest.h"
#include "ScriptedPrompter.h"
#include "TestSetup.h"

#include "app/MainWin.h"
#include "controls/NewPaintBox.h"
#include "effects/EditorSet.h"
#include "effects/EffectTypeTable.h"
#include "library/LearnWin.h"
#include "library/MemoWin.h"
#include "library/PatchWin.h"
#include "library/ProjectFile.h"
#include "look/PlaceWindow.h"

#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace klv;

class WindowPlacementTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<TMainWin> main_;

    TMainWin& main() { return *main_; }
    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    static QString describe(const QWidget* w) {
        const QRect f = w->frameGeometry();
        return QStringLiteral("%1: frame %2,%3 %4x%5 on %6x%7")
            .arg(w->objectName())
            .arg(f.x())
            .arg(f.y())
            .arg(f.width())
            .arg(f.height())
            .arg(area().width())
            .arg(area().height());
    }
    // The whole frame, title bar included, lies on the screen's available area.
    static bool onScreen(const QWidget* w) { return area().contains(w->frameGeometry()); }
    // The window manager has framed the window (on a desktop) and placement is done.
    static bool framed(const QWidget* w) {
        return !onX11() || w->frameGeometry().size() != w->geometry().size();
    }

    // The Control Panel with every editor, opening `project` when given (else a new one).
    void start(const QString& project = {}) {
        MainWinSetup setup = quietSetup(dir_);
        setup.listWindowsAfterMap = true; // as the program starts
        if (!project.isEmpty()) {
            setup.launch.openProject = true;
            setup.launch.projectPath = project.toStdString();
        }
        main_ = std::make_unique<TMainWin>(setup);
        createEditorForms(main().Editors, main());
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QTRY_VERIFY(main().MemoWin && main().MemoWin->isVisible() && main().ActivePatchWindow);
        QVERIFY(QTest::qWaitForWindowExposed(main().MemoWin));
        QTRY_VERIFY(framed(&main()) && framed(main().MemoWin) && framed(main().ActivePatchWindow));
    }

private Q_SLOTS:
    void initTestCase() {
        if (onX11() && !hasWindowManager()) QSKIP("no window manager on this display: nothing puts frames round windows");
    }

    void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }

    void cleanup() {
        if (main_) {
            for (TPatchWin* w : main().PatchWindows) w->project().Changed = false;
            main().close();
        }
        main_.reset();
        prompter_.reset();
    }

    // A project whose first patch is an EXTRA type: the Control Panel starts
    // tall enough for the extended panel, and the windows open below it. The
    // first test: its windows are the process's first, framed only after the
    // panel has grown, as at the program's start.
    void startingOnAnExtraPatchTheWindowsOpenBelowTheGrownPanel() {
        Project p = newProject();
        p.Entries[0].Data.setBank(kExtraBank);
        p.Entries[0].Data.setType(1); // 5BAND PEQ
        const QString path = dir_.filePath(QStringLiteral("peq-first.vlp"));
        QCOMPARE(writeProjectFile(path.toStdString(), p, CodePage::Cp1252), FileResult::Ok);
        start(path);
        QVERIFY(main().ExtPanel);
        QTest::qWait(onX11() ? 300 : 0); // the window manager's last moves
        // The extended panel is whole in the window, not behind a scroll bar, where the screen has room.
        const QRect ext(main().ExtPanel->mapTo(&main(), QPoint(0, 0)), main().ExtPanel->size());
        if (ext.right() < area().width() && ext.bottom() + 60 < area().height())
            QTRY_VERIFY2(main().rect().contains(ext), qPrintable(describe(&main())));
        const QRect panel = main().frameGeometry();
        for (QWidget* w :
             {static_cast<QWidget*>(main().ActivePatchWindow), static_cast<QWidget*>(main().MemoWin)}) {
            QTRY_VERIFY2(onScreen(w), qPrintable(describe(w)));
            if (area().bottom() - panel.bottom() >= w->frameGeometry().height()) // right below it
                QTRY_VERIFY2(w->frameGeometry().top() > panel.bottom() &&
                                 w->frameGeometry().top() <= panel.bottom() + 4,
                             qPrintable(describe(w)));
        }
    }

    void theControlPanelSpansTheTopWithItsTitleBarOnTheScreen() {
        start();
        // Its frame, not its client area, starts at the top left corner.
        QTRY_COMPARE(main().frameGeometry().topLeft(), area().topLeft());
        QTRY_COMPARE(main().frameGeometry().width(), area().width());
        QVERIFY2(onScreen(&main()), qPrintable(describe(&main())));
        if (onX11()) QVERIFY(main().geometry().top() > area().top()); // the title bar is above the client
    }

    void patchListsAndTheMemoWindowStayOnTheScreen() {
        start();
        main().FileNewExecute();
        main().FileNewExecute();
        QCOMPARE(main().PatchWindows.size(), 3);
        for (TPatchWin* w : main().PatchWindows) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTRY_VERIFY(framed(w));
        }
        QTest::qWait(onX11() ? 300 : 0); // the window manager's last moves
        const QList<QWidget*> windows{&main(), main().PatchWindows[0], main().PatchWindows[1],
                                      main().PatchWindows[2], main().MemoWin};
        for (QWidget* w : windows) QTRY_VERIFY2(onScreen(w), qPrintable(describe(w)));

        // Below the Control Panel where there is room; each further list 20 pixels on.
        const QRect first = main().PatchWindows[0]->frameGeometry();
        QCOMPARE(first.left(), area().left());
        const QRect second = main().PatchWindows[1]->frameGeometry();
        QCOMPARE(second.left(), first.left() + 20);
        const bool room = area().bottom() - main().frameGeometry().bottom() >= first.height();
        if (room) {
            QVERIFY2(first.top() > main().frameGeometry().bottom(), qPrintable(describe(main().PatchWindows[0])));
            QCOMPARE(second.top(), first.top() + 20);
        }
        const QRect memo = main().MemoWin->frameGeometry();
        QCOMPARE(memo.left(), std::min(area().left() + 314, area().right() + 1 - memo.width()));
    }

    // An EXTRA type's extended panel makes the Control Panel taller: the
    // windows below it move down with its bottom edge, and back up with it,
    // also one the user moved.
    void theWindowsBelowFollowTheControlPanelsEdge() {
        start();
        main().FileNewExecute();
        const QList<QWidget*> below{main().PatchWindows[0], main().PatchWindows[1], main().MemoWin};
        for (QWidget* w : below) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTRY_VERIFY(framed(w));
        }
        QTest::qWait(onX11() ? 300 : 0); // the window manager's last moves
        // The user moves the memo window a little, still under the panel's edge.
        main().MemoWin->move(main().MemoWin->pos() + QPoint(-40, 30));
        QTRY_COMPARE(main().MemoWin->frameGeometry().top(), below[1]->frameGeometry().top() - 20 + 30);
        const QRect panel = main().frameGeometry();
        QList<QRect> placed;
        for (QWidget* w : below)
            placed << w->frameGeometry();
        const auto pick = [this](int bank) {
            TNewPaintBox* sel = main().BankSel;
            QTest::mouseClick(sel, Qt::LeftButton, {}, QPoint(10, bank * sel->height() / kBankCount + 2));
        };

        pick(kExtraBank);
        QVERIFY(main().ExtPanel);
        QTRY_VERIFY(main().frameGeometry().height() > panel.height());
        QTest::qWait(onX11() ? 300 : 0);
        const QRect grown = main().frameGeometry();
        const int dy = grown.height() - panel.height();
        for (int i = 0; i < below.size(); ++i) {
            QWidget* w = below[i];
            QTRY_VERIFY2(onScreen(w), qPrintable(describe(w)));
            // Below the grown panel, as far below it as before, where the screen has room.
            const bool room =
                area().bottom() - grown.bottom() >= placed[i].height() + (placed[i].top() - panel.bottom());
            if (room)
                QTRY_COMPARE(w->frameGeometry(), placed[i].translated(0, dy));
            else if (area().bottom() - grown.bottom() > 150)
                QVERIFY2(w->frameGeometry().top() > grown.bottom(), qPrintable(describe(w)));
        }

        pick(0);
        QVERIFY(!main().ExtPanel);
        QTRY_COMPARE(main().frameGeometry().height(), panel.height());
        for (int i = 0; i < below.size(); ++i)
            QTRY_COMPARE(below[i]->frameGeometry().topLeft(), placed[i].topLeft());
    }

    void theLearnTableOpensCentredOnTheScreen() {
        start();
        bool ran = false;
        main().learnWinOpened = [&](TLearnWin* learn) {
            QTimer::singleShot(0, learn, [&, learn] {
                auto close = qScopeGuard([learn] { learn->reject(); });
                QVERIFY(QTest::qWaitForWindowExposed(learn));
                QTRY_VERIFY(framed(learn));
                QTRY_VERIFY2(onScreen(learn), qPrintable(describe(learn)));
                const QPoint offCentre = learn->frameGeometry().center() - area().center();
                QTRY_VERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                             qPrintable(describe(learn)));
                // "Patch Name" takes the rest of the grid's width, whatever the frame left of it.
                QTableWidget* g = learn->LearnGrid;
                QTRY_COMPARE(g->columnWidth(2), g->viewport()->width() - g->columnWidth(0) - g->columnWidth(1) - 2);
                QVERIFY(g->columnWidth(2) > 150);
                learn->resize(learn->width() + 60, learn->height());
                QTRY_COMPARE(g->columnWidth(2), g->viewport()->width() - g->columnWidth(0) - g->columnWidth(1) - 2);
                ran = true;
            });
        };
        main().PCTableMenuClick();
        QVERIFY(ran);
    }
};

KLV_DESKTOP_TEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"

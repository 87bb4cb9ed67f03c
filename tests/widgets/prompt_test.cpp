// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own message boxes, as the user sees them: each is wide
// enough for its whole caption beside the title bar's icon and buttons, also
// when its text is short. Runs offscreen and, as prompt_test_x11, on an X
// display with a window manager, where the title bar is real.

#include "DesktopTest.h"

#include "look/Prompt.h"

#include <QFontDatabase>
#include <QMessageBox>
#include <QTimer>

using namespace klv;

class PromptTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theBoxIsAsWideAsItsCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons");
        QTest::newRow("short text") << QStringLiteral("KLV-3500ED") << QStringLiteral("Data failuer.")
                                    << int(PromptButtons::Ok);
        QTest::newRow("short question")
            << QStringLiteral("KLV-3500ED") << QStringLiteral("Send All?") << int(PromptButtons::YesNo);
        QTest::newRow("long caption")
            << QStringLiteral("Couldn't Open MIDI.") << QStringLiteral("Error.") << int(PromptButtons::Ok);
        QTest::newRow("Japanese caption") << QStringLiteral("KLV-3500ED エディタ・ライブラリアン")
                                          << QStringLiteral("OK?") << int(PromptButtons::OkCancel);
    }

    void theBoxIsAsWideAsItsCaption() {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(int, buttons);
        std::unique_ptr<QMessageBox> box =
            messageBox(nullptr, PromptIcon::Warning, caption, text, static_cast<PromptButtons>(buttons));
        QCOMPARE(box->windowTitle(), caption);
        QCOMPARE(box->text(), text);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // The caption in a bold title font, and some 150 pixels for the bar's icon and three buttons.
        QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        title.setBold(true);
        const int needed = QFontMetrics(title).horizontalAdvance(caption) + 150;
        QVERIFY2(box->width() >= needed,
                 qPrintable(QStringLiteral("%1 wide, %2 needed").arg(box->width()).arg(needed)));
    }
};

KLV_DESKTOP_TEST_MAIN(PromptTest)
#include "prompt_test.moc"

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs speak the interface's language: the buttons of the
// program's message boxes, the file dialogs and their overwrite question.

#include "look/Prompt.h"
#include "look/QtTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Looks only for the catalogue file in Qt's translations directory and does not load it. The
// Japanese test asks this first, so that a machine without the file skips the test instead of
// failing it.
bool japaneseTranslationsInstalled() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_ja.qm"));
}

// Runs `look` on the next modal box that comes up, then closes it.
void onNextBox(const std::function<void(QMessageBox*)>& look) {
    // The timer is queued before the caller opens its box and fires inside that box's own event
    // loop. So onNextBox has to be called before the call that blocks.
    QTimer::singleShot(0, [look] {
        QMessageBox* box = nullptr;
        // The box may not be the active modal widget on the first pass of the loop, hence the
        // wait. After five seconds without one, `look` is not run, the caller's text stays empty
        // and its comparison fails.
        if (!QTest::qWaitFor(
                [&box] {
                    return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr;
                },
                5000))
            return;
        // Read first, then reject: rejecting ends the box's event loop and lets the blocked call
        // return to the test.
        look(box);
        box->reject();
    });
}

QStringList buttonTexts(const QMessageBox* box) {
    QStringList texts;
    for (const QAbstractButton* b : box->buttons())
        texts << b->text();
    // The order of the buttons depends on the platform's style, so the texts are sorted. The
    // expected lists are in code point order: "&No", "&Yes", "Cancel", as '&' comes before the
    // letters.
    texts.sort();
    return texts;
}

struct DialogTexts {
    QString title, lookIn, fileName, fileType;
};

// Reads the labels from a dialog built by Qt itself. A native one would have no QLabel children to
// find, so the option is set before the dialog is shown.
DialogTexts saveDialogTexts() {
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.show();
    const auto label = [&d](const char* name) {
        const QLabel* l = d.findChild<QLabel*>(QString::fromLatin1(name));
        // A label that is not found gives a text naming it, so the comparison fails with a
        // readable message and no null pointer is followed.
        return l ? l->text() : QStringLiteral("(no label %1)").arg(QString::fromLatin1(name));
    };
    return {d.windowTitle(), label("lookInLabel"), label("fileNameLabel"), label("fileTypeLabel")};
}

// The question a non-native save dialog asks before it overwrites `path`.
QString overwriteQuestion(const QString& path) {
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.selectFile(path);
    d.show();
    QString question;
    // Must come before accept, which does not return until the question has been answered.
    onNextBox([&question](QMessageBox* box) { question = box->text(); });
    // QFileDialog::accept is protected; calling it by name through the meta-object reaches it all
    // the same.
    QMetaObject::invokeMethod(&d, "accept"); // as the Save button does
    // The question was rejected, so the dialog is not accepted and the file keeps its content.
    return question;
}

} // namespace

class QtTextsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // The overwrite question comes up only for a file that exists, so a one-byte one is written to
    // the temporary directory.
    QString existingFile() {
        const QString path = dir_.filePath(QStringLiteral("song.vlp"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write("x");
        return path;
    }

private Q_SLOTS:
    // Runs after each test, also a failed one, so that Japanese texts do not carry over into the
    // next.
    void cleanup() { klv::useQtTexts(false); }

    void japaneseInterfaceGivesQtsDialogsJapanese() {
        if (!japaneseTranslationsInstalled())
            QSKIP("Qt's Japanese translations (Debian's qt6-translations-l10n) are not installed");
        QVERIFY(klv::useQtTexts(true));

        QStringList yesNoCancel, okCancel;
        // Queued before ask, which blocks until the handler has rejected the box.
        onNextBox([&yesNoCancel](QMessageBox* box) { yesNoCancel = buttonTexts(box); });
        klv::ask(nullptr, klv::PromptIcon::Question, QStringLiteral("KLV-3500ED"),
                 QStringLiteral("保存しますか？"), klv::PromptButtons::YesNoCancel);
        onNextBox([&okCancel](QMessageBox* box) { okCancel = buttonTexts(box); });
        klv::ask(nullptr, klv::PromptIcon::Warning, QStringLiteral("KLV-3500ED"),
                 QStringLiteral("送信しますか？"), klv::PromptButtons::OkCancel);
        // The parentheses around the list keep the macro from taking its commas as argument
        // separators.
        QCOMPARE(yesNoCancel, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)"),
                                           QStringLiteral("キャンセル")}));
        QCOMPARE(okCancel, (QStringList{QStringLiteral("OK"), QStringLiteral("キャンセル")}));

        const DialogTexts d = saveDialogTexts();
        QCOMPARE(d.title, QStringLiteral("名前を付けて保存"));
        QCOMPARE(d.lookIn, QStringLiteral("アドレス:"));
        QCOMPARE(d.fileName, QStringLiteral("ファイル名(&N):"));
        QCOMPARE(d.fileType, QStringLiteral("ファイルの種類:"));
        const QString question = overwriteQuestion(existingFile());
        QVERIFY2(question.contains(QStringLiteral("song.vlp")) &&
                     question.contains(QStringLiteral("置き換えますか")),
                 qPrintable(question));
    }

    // The English interface (-E, or a system in another language) keeps Qt's
    // own English, also after a Japanese one.
    void englishInterfaceKeepsQtsEnglish() {
        // The result is left unchecked, so this test also runs where the Japanese catalogue is not
        // installed.
        klv::useQtTexts(true);
        QVERIFY(klv::useQtTexts(false));
        QStringList yesNoCancel;
        onNextBox([&yesNoCancel](QMessageBox* box) { yesNoCancel = buttonTexts(box); });
        klv::ask(nullptr, klv::PromptIcon::Question, QStringLiteral("KLV-3500ED"), QStringLiteral("Save?"),
                 klv::PromptButtons::YesNoCancel);
        QCOMPARE(yesNoCancel,
                 (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes"), QStringLiteral("Cancel")}));
        const DialogTexts d = saveDialogTexts();
        QCOMPARE(d.title, QStringLiteral("Save As"));
        QCOMPARE(d.lookIn, QStringLiteral("Look in:"));
        QCOMPARE(d.fileName, QStringLiteral("File &name:"));
        QVERIFY(overwriteQuestion(existingFile()).contains(QStringLiteral("Do you want to replace it?")));
    }
};

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text boxes of names and memos: they take only what the code page holds
// and what fits in the field, so that what they show is what the file will
// hold, and they tell what they left out.

#include "library/CodePage.h"

#include <QPlainTextEdit>
#include <QValidator>

#include <functional>

namespace klv {

// Told what a box left out of typed or pasted text.
using LeftOutReport = std::function<void(const TextFit&)>;

// For a line edit (the name editor): leaves out what the code page cannot
// hold and cuts what goes past the room where it was typed or pasted.
class CodePageValidator : public QValidator {
public:
    CodePageValidator(CodePage cp, std::size_t room, QObject* parent);
    State validate(QString& input, int& pos) const override;

    LeftOutReport OnLeftOut;

private:
    CodePage cp_;
    std::size_t room_;
};

// The memo's text box: typing, input methods, paste and drops go through the
// code page and the room; a line break takes two bytes (CR LF in the record).
class TCodePageMemo : public QPlainTextEdit {
public:
    TCodePageMemo(std::size_t room, QWidget* parent);

    void setCodePage(CodePage cp) { cp_ = cp; }

    LeftOutReport OnLeftOut;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // What of `text` fits where the cursor is, over its selection.
    TextFit fitAtCursor(const QString& text) const;
    void report(const TextFit& fit);

    CodePage cp_ = CodePage::Cp1252;
    std::size_t room_;
};

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TextFields.h"

#include "look/UiText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace klv {

namespace {

// Line breaks of any kind as the text box's "\n".
QString plainBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

bool leftSomethingOut(const TextFit& fit) {
    return fit.full || !fit.refused.empty();
}

std::string distinctCharacters(const std::string& utf8) {
    QList<char32_t> seen;
    for (const char32_t c : qs(utf8).toUcs4())
        if (!seen.contains(c)) seen << c;
    return ss(QString::fromUcs4(seen.constData(), seen.size()));
}

} // namespace

// ---------------------------------------------------------------- names

CodePageValidator::CodePageValidator(CodePage cp, std::size_t room, QObject* parent)
    : QValidator(parent), cp_(cp), room_(room) {}

QValidator::State CodePageValidator::validate(QString& input, int& pos) const {
    // What was typed or pasted ends at the cursor: the text after it was there
    // before and is kept first, the room left is cut from the end of the rest.
    const TextFit after = fitText(ss(input.mid(pos)), cp_, room_, false);
    const std::size_t used = fieldBytes(after.kept, cp_);
    TextFit before = fitText(ss(input.left(pos)), cp_, room_ > used ? room_ - used : 0, false);
    const QString kept = qs(before.kept);
    const QString text = kept + qs(after.kept);
    if (text != input) {
        input = text;
        pos = static_cast<int>(kept.size());
    }
    before.full = before.full || after.full;
    before.refused = distinctCharacters(before.refused + after.refused);
    if (leftSomethingOut(before) && OnLeftOut) OnLeftOut(before);
    return Acceptable;
}

// ---------------------------------------------------------------- memo

TCodePageMemo::TCodePageMemo(std::size_t room, QWidget* parent) : QPlainTextEdit(parent), room_(room) {}

TextFit TCodePageMemo::fitAtCursor(const QString& text) const {
    const std::size_t all = fieldBytes(ss(toPlainText()), cp_);
    const std::size_t selected = fieldBytes(ss(plainBreaks(textCursor().selectedText())), cp_);
    const std::size_t others = all - std::min(all, selected);
    return fitText(ss(plainBreaks(text)), cp_, room_ > others ? room_ - others : 0, true);
}

void TCodePageMemo::report(const TextFit& fit) {
    if (leftSomethingOut(fit) && OnLeftOut) OnLeftOut(fit);
}

void TCodePageMemo::keyPressEvent(QKeyEvent* e) {
    QString typed;
    if (e->matches(QKeySequence::InsertParagraphSeparator) || e->matches(QKeySequence::InsertLineSeparator)) {
        typed = QStringLiteral("\n");
    } else if (!e->text().isEmpty() &&
               (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier &&
               (e->text().front().isPrint() || e->text() == QStringLiteral("\t"))) {
        typed = e->text();
    }
    if (typed.isEmpty()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    const TextFit fit = fitAtCursor(typed);
    if (!leftSomethingOut(fit) && qs(fit.kept) == typed) {
        QPlainTextEdit::keyPressEvent(e); // the text box types it, as it does every key
        return;
    }
    e->accept();
    if (!fit.kept.empty()) insertPlainText(qs(fit.kept));
    report(fit);
}

void TCodePageMemo::inputMethodEvent(QInputMethodEvent* e) {
    if (e->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    const TextFit fit = fitAtCursor(e->commitString());
    if (!leftSomethingOut(fit) && qs(fit.kept) == e->commitString()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent taken(e->preeditString(), e->attributes());
    taken.setCommitString(qs(fit.kept), e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&taken);
    report(fit);
}

bool TCodePageMemo::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText() && !source->text().isEmpty();
}

void TCodePageMemo::insertFromMimeData(const QMimeData* source) {
    // Only text is taken, and only where there is some: the clipboard of an X
    // display nobody owns offers data with no format at all, which Qt's own
    // insertion does not survive.
    if (!canInsertFromMimeData(source)) return;
    const TextFit fit = fitAtCursor(source->text());
    if (!fit.kept.empty()) insertPlainText(qs(fit.kept));
    report(fit);
}

} // namespace klv

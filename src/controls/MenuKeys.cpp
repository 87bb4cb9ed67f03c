// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/MenuKeys.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>

namespace klv {

namespace {

// Whether the field has typing of its own to undo (or redo).
bool hasOwnHistory(const QWidget* field, bool redo) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return redo ? line->isRedoAvailable() : line->isUndoAvailable();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(field)) {
        const QTextDocument* d = text->document();
        return redo ? d->isRedoAvailable() : d->isUndoAvailable();
    }
    return false;
}

} // namespace

MenuKeysFirst::MenuKeysFirst(QWidget* field, TextKeys textKeys) : QObject(field), textKeys_(textKeys) {}

void MenuKeysFirst::install(QWidget* field, TextKeys textKeys) {
    if (field) field->installEventFilter(new MenuKeysFirst(field, textKeys));
}

bool MenuKeysFirst::isMenuKey(const QKeyEvent* e, const QWidget* field, TextKeys textKeys) {
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    for (const auto key :
         {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::SelectAll})
        if (e->matches(key)) return false;
    for (const bool redo : {false, true})
        if (e->matches(redo ? QKeySequence::Redo : QKeySequence::Undo))
            return textKeys == TextKeys::ClipboardKept || !hasOwnHistory(field, redo);
    return true;
}

bool MenuKeysFirst::clipboardHoldsText() {
    const QClipboard* c = QGuiApplication::clipboard();
    return c && !c->text().isEmpty();
}

bool MenuKeysFirst::openMenuByKey(QWidget* w, const QKeyEvent* e) {
    if (!w || e->key() != Qt::Key_F10 || e->modifiers() != Qt::ShiftModifier) return false;
    // What the window sends the focused widget for the Menu key: a keyboard
    // menu event at its text cursor (an item view's current cell).
    const QPoint at = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at), e->modifiers());
    QCoreApplication::sendEvent(w, &menu);
    return true;
}

bool MenuKeysFirst::eventFilter(QObject* watched, QEvent* e) {
    const auto* field = qobject_cast<const QWidget*>(watched);
    // Not taking the override lets the shortcut map try the menus first.
    if (e->type() == QEvent::ShortcutOverride && isMenuKey(static_cast<QKeyEvent*>(e), field, textKeys_)) {
        e->ignore();
        return true;
    }
    // Alt and a key is a menu's key: where no menu took it (a window without
    // the menu bar), it types nothing either.
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & Qt::AltModifier) && !(k->modifiers() & Qt::ControlModifier) && !k->text().isEmpty() &&
            k->text().at(0).isPrint())
            return true;
    }
    // A line edit would paste nothing over its selection, deleting it.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste) &&
        !clipboardHoldsText())
        return true;
    return QObject::eventFilter(watched, e);
}

} // namespace klv

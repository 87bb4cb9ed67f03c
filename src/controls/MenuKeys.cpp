/*
 * Installs an event filter, owned by its field, that answers Qt's shortcut query so that menu
 * commands get Ctrl and Alt keys before the field does.
 */
#include "controls/MenuKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace klv {

MenuKeysFirst::MenuKeysFirst(QWidget* field, TextKeys textKeys) : QObject(field), textKeys_(textKeys) {}

void MenuKeysFirst::install(QWidget* field, TextKeys textKeys) {
    if (field) field->installEventFilter(new MenuKeysFirst(field, textKeys));
}

bool MenuKeysFirst::isMenuKey(const QKeyEvent* e, TextKeys textKeys) {
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    if (textKeys == TextKeys::ToMenus) return true;
    // These four stay with the field in both remaining modes; a clipboard key in ToMenus has
    // already returned true above.
    for (const auto key : {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::SelectAll})
        if (e->matches(key)) return false;
    if (textKeys == TextKeys::ClipboardKept) return true;
    for (const auto key : {QKeySequence::Undo, QKeySequence::Redo})
        if (e->matches(key)) return false;
    return true;
}

bool MenuKeysFirst::eventFilter(QObject* watched, QEvent* e) {
    // Not taking the override lets the shortcut map try the menus first.
    if (e->type() == QEvent::ShortcutOverride && isMenuKey(static_cast<QKeyEvent*>(e), textKeys_)) {
        e->ignore();
        // Returning true keeps the field from seeing the query, which a line edit would accept for
        // its own editing keys.
        return true;
    }
    return QObject::eventFilter(watched, e);
}

} // namespace klv

#pragma once
// Menu shortcuts come before a text field's own use of the same keys: the
// window's menu sees Ctrl+V before the focused field does, so Paste pastes
// the patch even while a numeric field has the focus. A field leaves every
// key held with Ctrl or Alt to the menus and still receives it as a plain key
// press when no menu command takes it (Ctrl+Z, Ctrl+Left...).

#include <QObject>

class QKeyEvent;
class QWidget;

namespace klv {

class MenuKeysFirst : public QObject {
public:
    enum class TextKeys {
        ToMenus,       // Copy, Paste, Select All too: the menu's commands
        Kept,          // a field of a dialog keeps its clipboard, selection and undo keys
        ClipboardKept, // ... its clipboard and selection keys; Undo and Redo are the project's
    };
    // Makes `field` leave menu keys to the menus; the filter lives with the field.
    static void install(QWidget* field, TextKeys textKeys = TextKeys::ToMenus);

    // True for a key the menus see first: Ctrl or Alt held.
    static bool isMenuKey(const QKeyEvent* e, TextKeys textKeys);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    MenuKeysFirst(QWidget* field, TextKeys textKeys);
    TextKeys textKeys_;
};

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keys a text field keeps and which go to the menus. A field keeps its
// editing keys: Select All, Copy, Paste and Cut, and Undo and Redo while it
// has typing of its own to undo or redo; past that, Undo and Redo are the
// menu's, the project's history. Every other key held with Ctrl or Alt goes
// to the menus first (Save, the windows, Compare...) and still reaches the
// field as a plain key press when no menu command takes it (Ctrl+Left...).
// Paste with no text on the clipboard leaves the field as it is, and Alt and
// a key that no menu took types nothing.

#include <QObject>

class QKeyEvent;
class QWidget;

namespace klv {

class MenuKeysFirst : public QObject {
public:
    enum class TextKeys {
        Kept,          // the editing keys are the field's, as above
        ClipboardKept, // clipboard and selection keys only: the field writes each key into the
                       // project, whose Undo and Redo also restore the field's text
    };
    // Makes `field` keep its editing keys; the filter lives with the field.
    static void install(QWidget* field, TextKeys textKeys = TextKeys::Kept);

    // True for a key the menus see first.
    static bool isMenuKey(const QKeyEvent* e, const QWidget* field, TextKeys textKeys);

    // Whether the clipboard holds text to paste.
    static bool clipboardHoldsText();

    // Shift+F10 opens `w`'s pop-up menu as the Menu key does; true when `e` was that key.
    static bool openMenuByKey(QWidget* w, const QKeyEvent* e);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    MenuKeysFirst(QWidget* field, TextKeys textKeys);
    TextKeys textKeys_;
};

} // namespace klv

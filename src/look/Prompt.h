// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box of the program goes through one prompter, so that tests
// can answer them and read their texts.

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace klv {

enum class PromptIcon { Information, Warning, Question, Critical };
enum class PromptButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class PromptAnswer { Ok, Yes, No, Cancel };

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual PromptAnswer ask(QWidget* parent, PromptIcon icon, const QString& caption, const QString& text,
                             PromptButtons buttons) = 0;
};

// The message box the program shows for a question: wide enough for its
// whole caption, which window managers cut (or squeeze) when the box is
// narrower than the caption with the title bar's icon and buttons.
std::unique_ptr<QMessageBox> messageBox(QWidget* parent, PromptIcon icon, const QString& caption,
                                        const QString& text, PromptButtons buttons);

// The message-box prompter unless a test installed its own.
Prompter& prompter();
void setPrompter(Prompter* p); // nullptr restores message boxes

inline PromptAnswer ask(QWidget* parent, PromptIcon icon, const QString& caption, const QString& text,
                        PromptButtons buttons) {
    return prompter().ask(parent, icon, caption, text, buttons);
}

} // namespace klv

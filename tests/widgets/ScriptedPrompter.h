// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the program's message boxes from a script and keeps what they said.

#include "look/Prompt.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <functional>

struct PromptRecord {
    klv::PromptIcon icon;
    QString caption;
    QString text;
    klv::PromptButtons buttons;
    QPointer<QWidget> parent;
    // The parent's window was on screen when the box was asked for.
    bool parentShown = false;
};

class ScriptedPrompter final : public klv::Prompter {
public:
    ScriptedPrompter() { klv::setPrompter(this); }
    ~ScriptedPrompter() override { klv::setPrompter(nullptr); }

    QList<klv::PromptAnswer> answers; // taken from the front; Cancel when empty
    QList<PromptRecord> asked;

    klv::PromptAnswer ask(QWidget* parent, klv::PromptIcon icon, const QString& caption, const QString& text,
                          klv::PromptButtons buttons) override {
        const bool shown = parent && parent->window()->isVisible() && parent->window()->windowHandle() &&
                           parent->window()->windowHandle()->isExposed();
        asked.append({icon, caption, text, buttons, parent, shown});
        return answers.isEmpty() ? klv::PromptAnswer::Cancel : answers.takeFirst();
    }
};

#pragma once
// Answers the program's message boxes from a script and keeps what they said.

#include "look/Prompt.h"

#include <QList>
#include <QString>

struct PromptRecord {
    klv::PromptIcon icon;
    QString caption;
    QString text;
    klv::PromptButtons buttons;
};

class ScriptedPrompter final : public klv::Prompter {
public:
    ScriptedPrompter() { klv::setPrompter(this); }
    ~ScriptedPrompter() override { klv::setPrompter(nullptr); }

    QList<klv::PromptAnswer> answers; // taken from the front; Cancel when empty
    QList<PromptRecord> asked;

    klv::PromptAnswer ask(QWidget*, klv::PromptIcon icon, const QString& caption, const QString& text,
                          klv::PromptButtons buttons) override {
        asked.append({icon, caption, text, buttons});
        return answers.isEmpty() ? klv::PromptAnswer::Cancel : answers.takeFirst();
    }
};

/*
 * Answers each prompt through an installed Prompter, or through real message boxes when none is
 * installed. prompter() reads the shared g_current pointer at every call, so setPrompter() takes
 * effect from the next question on. The fallback turns the prompt's own enums into QMessageBox
 * settings, blocks in exec(), and turns the button pressed back into a PromptAnswer.
 */
#include "look/Prompt.h"

#include <QMessageBox>

namespace klv {

namespace {

class MessageBoxPrompter final : public Prompter {
public:
    PromptAnswer ask(QWidget* parent, PromptIcon icon, const QString& caption, const QString& text,
                     PromptButtons buttons) override {
        QMessageBox box(parent);
        box.setWindowTitle(caption);
        box.setText(text);
        switch (icon) {
        case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
        case PromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
        case PromptIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        switch (buttons) {
        case PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case PromptButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case PromptButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case PromptButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        }
        // exec() runs its own event loop, so timers and other events are still handled while this
        // call waits.
        switch (box.exec()) {
        case QMessageBox::Yes: return PromptAnswer::Yes;
        case QMessageBox::No: return PromptAnswer::No;
        case QMessageBox::Ok: return PromptAnswer::Ok;
        // A result other than Yes, No or Ok counts as Cancel, even for button sets that show no
        // Cancel.
        default: return PromptAnswer::Cancel;
        }
    }
};

MessageBoxPrompter g_messageBoxes;
// Not owned: an installed prompter must outlive its use here, or be replaced before it is
// destroyed.
Prompter* g_current = nullptr;

} // namespace

Prompter& prompter() { return g_current ? *g_current : g_messageBoxes; }

void setPrompter(Prompter* p) { g_current = p; }

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/Prompt.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace klv {

namespace {

// What a title bar takes besides its caption: the window's icon, three
// buttons and the gaps between them, with room to spare.
constexpr int kTitleBarExtras = 160;

class MessageBoxPrompter final : public Prompter {
public:
    PromptAnswer ask(QWidget* parent, PromptIcon icon, const QString& caption, const QString& text,
                     PromptButtons buttons) override {
        const std::unique_ptr<QMessageBox> box = messageBox(parent, icon, caption, text, buttons);
        switch (box->exec()) {
        case QMessageBox::Yes: return PromptAnswer::Yes;
        case QMessageBox::No: return PromptAnswer::No;
        case QMessageBox::Ok: return PromptAnswer::Ok;
        default: return PromptAnswer::Cancel;
        }
    }
};

MessageBoxPrompter g_messageBoxes;
// Not owned: an installed prompter must outlive its use here, or be replaced before it is
// destroyed.
Prompter* g_current = nullptr;

} // namespace

std::unique_ptr<QMessageBox> messageBox(QWidget* parent, PromptIcon icon, const QString& caption,
                                        const QString& text, PromptButtons buttons) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(caption);
    box->setText(text);
    switch (icon) {
    case PromptIcon::Information: box->setIcon(QMessageBox::Information); break;
    case PromptIcon::Warning: box->setIcon(QMessageBox::Warning); break;
    case PromptIcon::Question: box->setIcon(QMessageBox::Question); break;
    case PromptIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case PromptButtons::Ok: box->setStandardButtons(QMessageBox::Ok); break;
    case PromptButtons::YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case PromptButtons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case PromptButtons::OkCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    // The box sizes itself to its layout when shown: a row as wide as the
    // caption needs makes it that wide (the setters above rebuild the layout,
    // so this comes last). The title bar's font is the window manager's; the
    // desktop's title font, bold, stands in for it.
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(caption) + kTitleBarExtras;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    return box;
}

Prompter& prompter() { return g_current ? *g_current : g_messageBoxes; }

void setPrompter(Prompter* p) { g_current = p; }

} // namespace klv

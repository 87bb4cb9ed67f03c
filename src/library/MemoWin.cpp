// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/MemoWin.h"

#include "controls/MenuKeys.h"
#include "library/FieldText.h"
#include "library/LibraryHost.h"
#include "library/PatchWin.h"
#include "library/TextFields.h"
#include "look/Theme.h"
#include "look/UiText.h"

#include <QVBoxLayout>

namespace klv {

TMemoWin::TMemoWin(LibraryHost* host)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      Memo(new TCodePageMemo(fieldRoom(TextField::Memo), this)), host_(host) {
    setObjectName(QStringLiteral("MemoWin"));
    setWindowTitle(QStringLiteral("Memo"));
    resize(275, 205); // the main window places it
    QFont f = theme::uiFont(12);
    f.setStyleHint(QFont::SansSerif);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);
    Memo->setObjectName(QStringLiteral("Memo"));
    MenuKeysFirst::install(Memo);
    Memo->setCodePage(host_->textCodePage());
    // This window has no status bar: the main window's says what was left out.
    Memo->OnLeftOut = [this](const TextFit& fit) {
        host_->showHint(qs(leftOutMessage(fit, TextField::Memo, host_->textCodePage(), host_->japaneseUI())));
    };
}

void TMemoWin::showMemo(TPatchWin* owner, int slot) {
    owner_ = owner;
    slot_ = owner && slot >= 0 && slot < static_cast<int>(kSlotCount) ? slot : -1;
    const ByteText memo = slot_ >= 0 ? owner->project().Entries[static_cast<std::size_t>(slot_)].Memo : ByteText();
    QString text = displayText(memo, host_->textCodePage());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Memo->setCodePage(host_->textCodePage());
    Memo->setPlainText(text); // a stored memo is shown whole, also past the limit
    Memo->document()->setModified(false);
}

ByteText TMemoWin::memoBytes() const {
    QString text = Memo->toPlainText();
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return typedBytes(text, host_->textCodePage());
}

void TMemoWin::FormDeactivate() { flush(); }

void TMemoWin::flush() {
    // An edited text goes to the entry it was shown for, whichever window became
    // active meanwhile. An untouched one is not written back: the entry may have
    // been moved or replaced since, and it still holds what was shown.
    if (!owner_ || slot_ < 0 || !Memo->document()->isModified()) return;
    owner_->project().Entries[static_cast<std::size_t>(slot_)].Memo = memoBytes();
    Memo->document()->setModified(false);
    owner_->markChanged();
}

void TMemoWin::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) FormDeactivate();
    QWidget::changeEvent(e);
}

} // namespace klv

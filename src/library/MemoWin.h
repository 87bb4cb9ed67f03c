// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memo window: the memo of the current patch, editable. What is typed goes
// back into the entry when the window stops being the active one.

#include "library/Records.h"
#include "library/TextFields.h"

#include <QPointer>
#include <QWidget>

namespace klv {

class LibraryHost;
class TPatchWin;

class TMemoWin : public QWidget {
    Q_OBJECT
public:
    explicit TMemoWin(LibraryHost* host);

    // Takes up to 250 bytes of the code page, a line break as two.
    TCodePageMemo* Memo;

    // Shows the memo of `slot` of `owner`'s project (none: an empty text);
    // clears the modified state.
    void showMemo(TPatchWin* owner, int slot);
    // Writes the text back into the entry it belongs to; a modified text marks
    // that project changed.
    void flush();
    // The text as an entry holds it: CR LF line breaks.
    ByteText memoBytes() const;

    void FormDeactivate();

protected:
    void changeEvent(QEvent* e) override;

private:
    LibraryHost* host_;
    QPointer<TPatchWin> owner_;
    int slot_ = -1;
};

} // namespace klv

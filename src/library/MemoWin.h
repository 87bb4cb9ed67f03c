#pragma once
// The memo window: the memo of the current patch, editable. What is typed goes
// back into the entry when the window stops being the active one.

#include "library/Records.h"

#include <QPointer>
#include <QWidget>

class QPlainTextEdit;

namespace klv {

class LibraryHost;
class TPatchWin;

class TMemoWin : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxChars = 250;

    explicit TMemoWin(LibraryHost* host);

    QPlainTextEdit* Memo;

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
    void limitLength();
    LibraryHost* host_;
    QPointer<TPatchWin> owner_;
    int slot_ = -1;
    bool limiting_ = false;
};

} // namespace klv

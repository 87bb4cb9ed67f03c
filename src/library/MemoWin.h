#pragma once
// The memo window: the memo of the current patch, editable. What is typed goes
// back into the entry when the window stops being the active one.

#include "library/Records.h"

#include <QWidget>

class QPlainTextEdit;

namespace klv {

class TMainWin;

class TMemoWin : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxChars = 250;

    explicit TMemoWin(TMainWin* main);

    QPlainTextEdit* Memo;

    // Shows a memo (bytes with CR LF line breaks); clears the modified state.
    void showMemo(const ByteText& memo);
    // The text as an entry holds it: CR LF line breaks.
    ByteText memoBytes() const;

    void FormDeactivate();

protected:
    void changeEvent(QEvent* e) override;

private:
    void limitLength();
    TMainWin* main_;
    bool limiting_ = false;
};

} // namespace klv

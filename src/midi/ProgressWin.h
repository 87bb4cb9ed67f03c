#pragma once
// The progress window of the device search and the bulk transfers: what is
// under way, and an Abort button. Whoever waits on it is woken by Abort.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace klv {

class TProgressWin : public QDialog {
    Q_OBJECT
public:
    explicit TProgressWin(QWidget* parent = nullptr);

    QLabel* ProText;
    QPushButton* Abortbtn;
    bool Aborted = false;

    // Called when Abort is pressed, after Aborted is set.
    std::function<void()> OnAbort;

    void AbortbtnClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace klv

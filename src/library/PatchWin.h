#pragma once
// The window of one open project: it owns the project and lists its 100 slots.

#include "library/Records.h"

#include <QWidget>


namespace klv {

class TMainWin;
class TNewStringGrid;

class TPatchWin : public QWidget {
    Q_OBJECT
public:
    TPatchWin(TMainWin* main, Project project);
    ~TPatchWin() override;

    Project& project() { return project_; }
    const Project& project() const { return project_; }

    // The list row of the current slot: 1..100, 0 for none.
    int currentRow() const { return currentRow_; }

    // Shows the slot's number, name and type in its row.
    void refreshRow(int slot);

    TNewStringGrid* PatchGrid;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool FormCloseQuery();
    void FormClose();

    TMainWin* main_;
    Project project_;
    int currentRow_ = 1;
};

} // namespace klv

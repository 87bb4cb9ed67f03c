// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric field of the effect editors: an integer Value in Min..Max, shown
// through OnSetText, parsed through OnTextToVal, stepped with Page Up/Down and
// by dragging over the spin zone in the right quarter, where the pointer is
// held in place so a drag can go on indefinitely.

#include <QCursor>
#include <QLineEdit>

#include <functional>

namespace klv {

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    int Value() const { return value_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetValue(int n);
    void SetMin(int m);
    void SetMax(int m);

    std::function<QString(int)> OnSetText;
    // May return any real number: infinities and NaN clamp like other values.
    std::function<double(const QString&)> OnTextToVal;
    std::function<void(TNumEdit*)> OnChanged;
    std::function<void(TNumEdit*)> OnDecided;
    std::function<void(TNumEdit*)> OnClick;
    std::function<void(TNumEdit*)> OnDblClick;

    // Moves the pointer to a screen position; false when the platform cannot
    // (some Wayland sessions), and the drag then follows the pointer itself.
    std::function<bool(const QPoint& global)> WarpPointer;

    // The four cursors by number: 1 CRINCP, 2 CRINC, 3 CRDECP, 4 CRDEC.
    enum CursorNumber { crIncP = 1, crInc = 2, crDecP = 3, crDec = 4 };
    static const QCursor& spinCursor(CursorNumber n);

    bool isDragging() const { return dragging_; }

    // The parsed value of the present text (not yet clamped).
    long long parsedText() const;

    // Parses the text and sets the value when the user has edited it since
    // it was last written, as losing the focus does: a text merely shown is
    // not read back, since some do not read back as their value (a frequency
    // between two close table entries reads as the upper one).
    void commitText();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // Value + by, clamped; OnChanged when it changed.
    void step(int by);
    void rewriteText();
    // Parses the text and sets the value, edited or not (Enter).
    void takeText();
    void decide();
    void spinPress(const QPoint& pos);
    void stepByClick();
    void holdPointer(int row);
    void setHoverCursor(const QPoint& pos);

    int max_ = 127;
    int min_ = 0;
    int value_ = 0;
    bool dragging_ = false;
    bool moved_ = false;
    int referenceRow_ = 0;
    bool spinPress_ = false;
    bool swallowRelease_ = false; // the release that ends a double click is no click
    int wheelRest_ = 0;
};

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/PlaceWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <optional>

namespace klv {

using placement::Box;
using placement::Frame;

namespace {

// The frame of the last window seen framed: windows of one program get the same.
Frame g_lastFrame;

Box box(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRect rect(const Box& b) { return {b.x, b.y, b.width, b.height}; }

std::optional<Frame> measuredFrame(const QWidget* w) {
    if (!w->isVisible()) return std::nullopt;
    const QRect f = w->frameGeometry(), g = w->geometry();
    if (f == g) return std::nullopt; // not framed (yet)
    return Frame{g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// Keeps a window where it was placed until its window manager has framed it:
// each time its frame changes, the placement is made again with the real one.
class Placement : public QObject {
public:
    Placement(QWidget* w, std::function<Box(const Frame&)> frameFor)
        : QObject(w), w_(w), frameFor_(std::move(frameFor)) {
        w->installEventFilter(this);
        // Window managers frame a window soon after it is mapped; after that
        // the user moves it, and the program keeps out of the way.
        settle_.setSingleShot(true);
        settle_.setInterval(3000);
        connect(&settle_, &QTimer::timeout, this, [this] {
            settled_ = true;
            poll_.stop();
        });
        // Some window managers frame a window without moving its client: no
        // event tells, so the frame is looked for until it is there.
        poll_.setInterval(50);
        connect(&poll_, &QTimer::timeout, this, [this] { check(); });
        if (w->isVisible()) started();
    }

    void apply() {
        const Frame f = frameMargins(w_);
        used_ = f;
        const Box frame = frameFor_(f);
        const Box client = placement::clientOf(frame, f);
        placed_ = frame;
        // The client area goes inside the frame: window managers keep a
        // client where the program puts it and build the frame round it.
        w_->setGeometry(client.x, client.y, client.width, client.height);
        for (const QPointer<QWidget>& d : dependents_)
            if (d) placeAgain(d);
    }

    Box placed() const { return placed_; }
    void addDependent(QWidget* w) {
        dependents_.removeAll(nullptr);
        if (!dependents_.contains(w)) dependents_.append(w);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != w_ || settled_) return false;
        switch (e->type()) {
        case QEvent::Show: started(); break;
        case QEvent::Move:
        case QEvent::Resize: check(); break;
        default: break;
        }
        return false;
    }

    void started() {
        settle_.start();
        poll_.start();
    }

    // Places the window again when its frame turned out other than assumed.
    void check() {
        const auto f = measuredFrame(w_);
        if (!f) return;
        poll_.stop();
        g_lastFrame = *f;
        if (!(*f == used_)) QTimer::singleShot(0, this, [this] { apply(); });
    }

private:
    QWidget* w_;
    std::function<Box(const Frame&)> frameFor_;
    Frame used_;
    Box placed_;
    QTimer settle_;
    QTimer poll_;
    bool settled_ = false;
    QList<QPointer<QWidget>> dependents_; // placed by where this window is
};

Placement* placementOf(const QWidget* w) {
    for (QObject* child : w->children())
        if (auto* p = dynamic_cast<Placement*>(child)) return p;
    return nullptr;
}

} // namespace

void placeByFrame(QWidget* w, std::function<Box(const Frame& frame, const Box& area)> frameFor,
                  QWidget* anchor) {
    delete placementOf(w);
    auto* p = new Placement(w, [w, frameFor = std::move(frameFor)](const Frame& f) {
        return frameFor(f, availableArea(w));
    });
    if (anchor)
        if (Placement* a = placementOf(anchor)) a->addDependent(w);
    p->apply();
}

bool placeAgain(QWidget* w) {
    Placement* p = placementOf(w);
    if (!p || !(box(placedFrame(w)) == p->placed())) return false;
    p->apply();
    return true;
}

placement::Box availableArea(const QWidget* w) {
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? box(s->availableGeometry()) : Box{0, 0, 1024, 768};
}

Frame frameMargins(const QWidget* w) {
    if (const auto f = measuredFrame(w)) return g_lastFrame = *f;
    return g_lastFrame;
}

void placeWindow(QWidget* w, QPoint frameTopLeft, QSize clientSize, int minClientHeight) {
    placeByFrame(w, [frameTopLeft, clientSize, minClientHeight](const Frame& f, const Box& area) {
        const Box wanted = placement::frameOf({0, 0, clientSize.width(), clientSize.height()}, f);
        const int minHeight = minClientHeight < 0 ? -1 : minClientHeight + f.top + f.bottom;
        return placement::keepOnArea({frameTopLeft.x(), frameTopLeft.y(), wanted.width, wanted.height}, area,
                                     minHeight);
    });
}

void centreWindow(QWidget* w, QSize clientSize) {
    placeByFrame(w, [clientSize](const Frame& f, const Box& area) {
        const Box wanted = placement::frameOf({0, 0, clientSize.width(), clientSize.height()}, f);
        return placement::centred(wanted.width, wanted.height, area);
    });
}

QRect placedFrame(const QWidget* w) {
    if (measuredFrame(w)) return w->frameGeometry();
    if (const Placement* p = placementOf(w)) return rect(p->placed());
    return w->frameGeometry();
}

} // namespace klv

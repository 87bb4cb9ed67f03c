// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace klv {

namespace {

// Prints the time and the resident memory at a window's first painted appearance, then ends the
// process. armStartupProbe attaches ExposeWatch to the native window, either at once or, when
// there is none yet, through ShowWatch at the widget's Show event. ExposeWatch lets the first
// expose be handled in full and then calls report, which does not return.
long residentKb() {
    // Stays -1 when the status file cannot be opened or has no VmRSS line.
    long kb = -1;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
        std::fclose(f);
    }
    return kb;
}

[[noreturn]] void report() {
    timespec ts{};
    // The clock is read before residentKb, so reading the status file adds nothing to the time.
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::printf("mapped %lld rss %ld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec, residentKb());
    std::fflush(stdout);
    // _Exit runs no destructors or exit handlers and need not flush stdio, hence the fflush before
    // it.
    std::_Exit(0);
}

class ExposeWatch final : public QObject {
public:
    explicit ExposeWatch(QWidget* w) : QObject(w), widget_(w) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && e->type() == QEvent::Expose && window->isExposed()) {
            // Handled here, so that the report comes once the expose has been
            // painted and flushed, before any other work the program queued.
            window->removeEventFilter(this);
            // The filter is already off, so this nested delivery goes to the window instead of
            // coming back here.
            QCoreApplication::sendEvent(window, e);
            report();
        }
        return false;
    }

    // The native window exists only once the widget is shown.
    void attach() {
        if (QWindow* w = widget_->windowHandle()) w->installEventFilter(this);
    }

private:
    QWidget* widget_;
};

class ShowWatch final : public QObject {
public:
    ShowWatch(QWidget* w, ExposeWatch* expose) : QObject(w), expose_(expose) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) expose_->attach();
        return false;
    }

private:
    ExposeWatch* expose_;
};

} // namespace

void armStartupProbe(QWidget* window) {
    if (!window || qEnvironmentVariableIsEmpty("KLV_STARTUP_PROBE")) return;
    auto* expose = new ExposeWatch(window);
    if (window->windowHandle()) expose->attach();
    else window->installEventFilter(new ShowWatch(window, expose));
}

} // namespace klv

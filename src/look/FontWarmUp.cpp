/*
 * The worker initialises fontconfig, then sleeps until applicationReady() or join() moves next_
 * off Wait; whichever comes first decides.
 */
#include "look/FontWarmUp.h"

#include "look/Theme.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

namespace klv {

FontWarmUp::FontWarmUp() : thread_([this] { run(); }) {}

FontWarmUp::~FontWarmUp() {
    join();
}

void FontWarmUp::run() {
    FcInit(); // what Qt's font database reads first; it needs no application object
    std::unique_lock lock(mutex_);
    // The predicate catches a call made during FcInit(), whose notification found nobody waiting.
    changed_.wait(lock, [this] { return next_ != Next::Wait; });
    if (next_ == Next::Stop) return;
    lock.unlock();
    QFontDatabase::families();
    QFontMetrics(theme::uiFont(12)).horizontalAdvance(QStringLiteral("KLV"));
}

void FontWarmUp::applicationReady() {
    const std::lock_guard lock(mutex_);
    if (next_ == Next::Wait) next_ = Next::Qt;
    changed_.notify_one();
}

void FontWarmUp::join() {
    {
        const std::lock_guard lock(mutex_);
        // Once next_ is Qt it stays so, and the join below waits for the font work.
        if (next_ == Next::Wait) next_ = Next::Stop;
        changed_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
}

} // namespace klv

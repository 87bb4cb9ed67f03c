#pragma once
// Reads the system's font configuration and Qt's font database, and matches
// the program's faces, on a thread of its own, so that the first text the
// window lays out does not wait for them. It starts before the application
// object: the font configuration (fontconfig's files and caches, a third or
// more of the time) needs none, and is read while Qt starts. Qt's font
// database is read once the application object is there (applicationReady).
// The font database may be used from any thread; what the warm-up loads is
// shared, the rest is only a head start.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace klv {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp(); // as join(); without applicationReady() the Qt part is left out
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application object is up: the thread goes on to Qt's font database.
    void applicationReady();
    // Waits for the thread. Call it before the application object goes.
    void join();

private:
    enum class Next { Wait, Qt, Stop };
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    Next next_ = Next::Wait;
    std::thread thread_;
};

} // namespace klv

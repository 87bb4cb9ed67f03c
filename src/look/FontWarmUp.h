#pragma once
// Reads the system's font database and matches the program's faces on a
// thread of its own while the first window is being built, so that the first
// text the window lays out does not wait for the font configuration to load.
// The font database may be used from any thread; what the warm-up loads is
// shared, the rest is only a head start.

#include <thread>

namespace klv {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp(); // waits for the thread
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread thread_;
};

} // namespace klv

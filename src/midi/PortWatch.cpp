// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/PortWatch.h"

#include <RtMidi.h>

#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace klv {

PortWatch* PortWatch::of(int api, const std::string& clientName) {
    // Made once each, by whichever driver asks first; never destroyed.
    switch (api) {
    case RtMidi::UNIX_JACK: {
        static PortWatch* jack = jackPortWatch(clientName);
        return jack;
    }
    case RtMidi::LINUX_ALSA: {
        static PortWatch* alsa = alsaPortWatch(clientName);
        return alsa;
    }
    default:
        return nullptr;
    }
}

PortWatch::PortWatch() : wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

void PortWatch::start(const char* threadName) {
    std::thread([this, threadName] {
        prctl(PR_SET_NAME, threadName, 0UL, 0UL, 0UL);
        run();
    }).detach();
}

void PortWatch::lookSoon() {
    lookNow_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(wake_, &one, sizeof one);
}

PortList PortWatch::ports() {
    // A system that does not answer in this time offers no ports for now;
    // they are listed, and the drivers' watchers told, once it does.
    constexpr std::chrono::seconds kFirstLookLimit{5};
    std::unique_lock lock(mutex_);
    firstLook_.wait_for(lock, kFirstLookLimit, [this] { return looked_; });
    PortList l = list_;
    lock.unlock();
    if (missing()) lookSoon();
    return l;
}

bool PortWatch::carries(const std::string&, const std::string&, const std::string&, Since&) {
    return true;
}

void PortWatch::publish(PortList list) {
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        changed = !looked_ || list != list_;
        list_ = std::move(list);
        looked_ = true;
    }
    firstLook_.notify_all();
    if (changed) watchers.tell();
}

void PortWatch::run() {
    for (;;) {
        if (lookNow_.exchange(false)) {
            PortList list;
            const bool watching = look(list);
            publish(std::move(list));
            if (!watching) return; // nothing here to watch, ever
        }
        std::vector<pollfd> fds{{wake_, POLLIN, 0}};
        const std::vector<pollfd> system = descriptors();
        fds.insert(fds.end(), system.begin(), system.end());
        const int waitMs = lookAgainMs();
        const int n = poll(fds.data(), fds.size(), waitMs);
        if (n < 0 && errno != EINTR) return; // cannot sleep: stop rather than spin
        if (n == 0 && waitMs >= 0) lookNow_ = true;
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t r = read(wake_, &count, sizeof count);
        }
        if (handle(std::vector<pollfd>(fds.begin() + 1, fds.end()))) lookNow_ = true;
    }
}

} // namespace klv

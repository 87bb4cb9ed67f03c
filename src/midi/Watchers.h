// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Those to tell that something changed (ports came or went), added and
// removed from any thread. Each is told on the thread that tells; one that
// is removed is not told any more once remove() returns.

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace klv {

class Watchers {
public:
    int add(std::function<void()> changed) {
        std::lock_guard lock(mutex_);
        watchers_.emplace_back(++last_, std::move(changed));
        return last_;
    }
    void remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(watchers_, [id](const auto& w) { return w.first == id; });
    }
    void tell() {
        std::lock_guard lock(mutex_); // held while telling: see remove()
        for (const auto& [id, changed] : watchers_)
            changed();
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<int, std::function<void()>>> watchers_;
    int last_ = 0;
};

} // namespace klv

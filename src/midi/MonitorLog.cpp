// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/MonitorLog.h"

#include "midi/MessageText.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace klv {

// Turns monitor entries into text and keeps the newest of them in a queue of limited length. An
// entry becomes a row of strings through monitorRow, which both the window and the saved text use,
// so the two show a message alike. The saved text is built in two passes over those rows, one to
// measure the columns and one to write them.
std::string monitorTime(std::int64_t ms) {
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    ms %= kDay;
    // The remainder keeps the sign in C++: -1 stays -1 here and becomes 86399999, shown as
    // 23:59:59.999.
    if (ms < 0) ms += kDay;
    char s[16];
    std::snprintf(s, sizeof s, "%02d:%02d:%02d.%03d", static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
                  static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
    return s;
}

MonitorRow monitorRow(const MonitorEntry& e) {
    return {.time = monitorTime(e.msOfDay),
            .direction = e.out ? "OUT" : "IN",
            .port = e.port,
            .what = msg::describe(e.bytes),
            .bytes = msg::hexBytes(e.bytes, e.bytes.size())};
}

void MonitorLog::add(MonitorEntry e) {
    // The capacity is at least 1, so dropping one entry always makes room and the new one is
    // always at the back.
    if (entries_.size() >= capacity_) entries_.pop_front();
    entries_.push_back(std::move(e));
}

std::string MonitorLog::text() const {
    std::vector<MonitorRow> rows;
    rows.reserve(entries_.size() + 1);
    // The heading is a row like the others, so it counts in the widths and a column is never
    // narrower than its title.
    rows.push_back({.time = "Time", .direction = "Dir", .port = "Port", .what = "Message", .bytes = "Bytes"});
    for (const MonitorEntry& e : entries_) rows.push_back(monitorRow(e));
    // Columns as wide as their widest cell (in bytes: names are shown as they came).
    std::array<std::size_t, 4> width{};
    for (const MonitorRow& r : rows) {
        width[0] = std::max(width[0], r.time.size());
        width[1] = std::max(width[1], r.direction.size());
        width[2] = std::max(width[2], r.port.size());
        width[3] = std::max(width[3], r.what.size());
    }
    std::string out;
    auto cell = [&out](const std::string& s, std::size_t w) {
        out += s;
        // The width is the largest size in the column, so the subtraction cannot go below zero. In
        // a column 3 wide, "IN" gets 3 - 2 + 2 = 3 spaces.
        out.append(w - s.size() + 2, ' ');
    };
    for (const MonitorRow& r : rows) {
        cell(r.time, width[0]);
        cell(r.direction, width[1]);
        cell(r.port, width[2]);
        cell(r.what, width[3]);
        out += r.bytes;
        out += '\n';
    }
    return out;
}

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the MIDI monitor keeps: every message in and out with its time,
// direction and port, up to a limit (the oldest go first), and the same as
// rows of text for the window and for a saved file.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace klv {

struct MonitorEntry {
    std::int64_t msOfDay = 0; // local time of day, in milliseconds
    bool out = false;         // sent by the program; false: received
    std::string port;
    std::vector<std::uint8_t> bytes;
};

struct MonitorRow {
    std::string time;      // "13:05:09.042"
    std::string direction; // "OUT" or "IN"
    std::string port;
    std::string what;      // msg::describe
    std::string bytes;     // msg::hexBytes
};

// "HH:MM:SS.mmm"; a time past midnight wraps.
std::string monitorTime(std::int64_t msOfDay);
MonitorRow monitorRow(const MonitorEntry& e);

class MonitorLog {
public:
    explicit MonitorLog(std::size_t capacity = 20000) : capacity_(capacity ? capacity : 1) {}
    void add(MonitorEntry e);
    void clear() { entries_.clear(); }
    const std::deque<MonitorEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }
    // The whole log as text: a heading, then one line per message in columns.
    std::string text() const;

private:
    std::size_t capacity_;
    std::deque<MonitorEntry> entries_;
};

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MyFavorite: up to 16 patches kept across projects and runs, oldest first.
// File: a 32-bit little-endian count, then count 376-byte entries.

#include "library/CodePage.h"
#include "library/Records.h"

#include <string>
#include <vector>

namespace klv {

class FavoritesStore {
public:
    static constexpr int kMaxEntries = 16;

    const std::vector<PatchEntry>& entries() const { return entries_; }
    int count() const { return static_cast<int>(entries_.size()); }

    // Adds at the end; past 16 the oldest entry drops out.
    void add(const PatchEntry& e);

    // A missing or unreadable file, or a count outside 0..16, gives an empty
    // store. A file shorter than its count keeps the entries read completely.
    void load(const std::string& path);

    // Replaces the file; false when it could not be written whole or a link
    // stands in its place (never followed, never replaced). A file
    // whose count could not be taken is left as it is while the store is
    // still empty, so that its entries are not lost by merely starting and
    // closing the program.
    bool save(const std::string& path, CodePage cp) const;

    // True when the last load or deserialize met a count outside 0..16.
    bool unreadableCount() const { return unreadableCount_; }

    std::vector<std::uint8_t> serialize(CodePage cp) const;
    void deserialize(const std::vector<std::uint8_t>& bytes);

private:
    std::vector<PatchEntry> entries_;
    bool unreadableCount_ = false;
};

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/FavoritesStore.h"

#include "library/AtomicFile.h"
#include "library/EntryCodec.h"
#include "library/FileRead.h"

#include <iterator>

namespace klv {

// Keeps the favourites in one vector, oldest at the front, and turns it into the file's bytes and
// back. load hands what it read to deserialize, and save writes the bytes that serialize builds.
// They share a flag for an unusable count; add leaves it set, so save checks the vector as well.
void FavoritesStore::add(const PatchEntry& e) {
    entries_.push_back(e);
    if (entries_.size() > static_cast<std::size_t>(kMaxEntries)) entries_.erase(entries_.begin());
}

std::vector<std::uint8_t> FavoritesStore::serialize(CodePage cp) const {
    const std::size_t n = std::min<std::size_t>(entries_.size(), kMaxEntries);
    std::vector<std::uint8_t> out(4 + n * kEntryFileSize, 0);
    const auto count = static_cast<std::uint32_t>(n);
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count >> (8 * i));
    for (std::size_t i = 0; i < n; ++i) writeEntry(entries_[i], out.data() + 4 + i * kEntryFileSize, cp);
    return out;
}

void FavoritesStore::deserialize(const std::vector<std::uint8_t>& bytes) {
    entries_.clear();
    unreadableCount_ = false;
    if (bytes.size() < 4) return;
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw |= static_cast<std::uint32_t>(bytes[static_cast<std::size_t>(i)]) << (8 * i);
    const auto count = static_cast<std::int32_t>(raw);
    if (count < 0 || count > kMaxEntries) {
        unreadableCount_ = true;
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t at = 4 + static_cast<std::size_t>(i) * kEntryFileSize;
        // With a count of 3 in 800 bytes the entries would end at 380, 756 and 1132, so two are
        // kept.
        if (at + kEntryFileSize > bytes.size()) break;
        entries_.push_back(readEntry(bytes.data() + at));
    }
}

void FavoritesStore::load(const std::string& path) {
    // Cleared here too, because deserialize is not reached when the read fails and the previous
    // favourites would stay.
    entries_.clear();
    unreadableCount_ = false;
    // Never read more than the largest valid file.
    if (const auto bytes = readFileStart(path, 4 + kMaxEntries * kEntryFileSize)) deserialize(*bytes);
}

bool FavoritesStore::save(const std::string& path, CodePage cp) const {
    // Once a favourite has been added, the file is replaced despite the flag.
    if (unreadableCount_ && entries_.empty()) return true; // nothing to put in its place
    return writeFileAtomically(path, serialize(cp), Links::Refuse);
}

} // namespace klv

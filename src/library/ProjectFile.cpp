// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ProjectFile.h"

#include "library/AtomicFile.h"
#include "library/EntryCodec.h"

#include <algorithm>
#include <cstring>

namespace klv {

// Turns a project into the bytes of its file and back. The entries come first, one after another,
// followed by two reserved bytes and the table, all at fixed offsets. Writing gives the full size,
// while reading also takes a shorter file and leaves in the Project what the bytes do not cover.
// The asserts stop the build when a size that saved files depend on changes.
static_assert(kEntryFileSize == 376);
static_assert(kProjectFileSize == 37730);

std::vector<std::uint8_t> serializeProject(const Project& p, CodePage cp) {
    std::vector<std::uint8_t> out(kProjectFileSize, 0);
    for (std::size_t i = 0; i < kSlotCount; ++i) writeEntry(p.Entries[i], out.data() + i * kEntryFileSize, cp);
    out[kReservedOffset] = p.Reserved1;
    out[kReservedOffset + 1] = p.Reserved2;
    std::memcpy(out.data() + kPcTableOffset, p.pcTable.data(), kPcTableSize);
    return out;
}

void deserializeProject(const std::vector<std::uint8_t>& bytes, Project& p) {
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const std::size_t at = i * kEntryFileSize;
        // With 1000 bytes, slots 0 and 1 take 752 and slot 2 has 248 left, fewer than its 376.
        if (at + kEntryFileSize > n) {
            // A cut entry takes only its complete fields; the rest stays.
            if (at >= n) return;
            const std::uint8_t* e = bytes.data() + at;
            const std::size_t have = n - at;
            if (have >= kNameFieldSize) p.Entries[i].Name = readTextField(e, kNameFieldSize);
            if (have >= kEntryDataOffset) p.Entries[i].Memo = readTextField(e + kEntryMemoOffset, kMemoFieldSize);
            return;
        }
        p.Entries[i] = readEntry(bytes.data() + at);
    }
    if (n > kReservedOffset) p.Reserved1 = bytes[kReservedOffset];
    if (n > kReservedOffset + 1) p.Reserved2 = bytes[kReservedOffset + 1];
    for (std::size_t k = 0; k < kPcTableSize && kPcTableOffset + k < n; ++k) p.pcTable[k] = bytes[kPcTableOffset + k];
}

FileContents readProjectBytes(const std::string& path) { return readRegularFile(path, kProjectFileSize); }

FileResult readProjectFile(const std::string& path, Project& p) {
    const FileContents c = readProjectBytes(path);
    // The caller's project is not touched when the file cannot be read.
    if (!c.ok()) return FileResult::CannotOpen;
    deserializeProject(c.bytes, p);
    return FileResult::Ok;
}

FileResult writeProjectFile(const std::string& path, const Project& p, CodePage cp) {
    // The whole image is built in memory before the write begins.
    return writeFileAtomically(path, serializeProject(p, cp)) ? FileResult::Ok : FileResult::CannotWrite;
}

} // namespace klv

/*
 * Converts a project to and from one fixed-size block of bytes, and reads or writes that block as
 * a file. Entries come first, so a slot's place follows from its number alone.
 */
#include "library/ProjectFile.h"

#include "library/AtomicFile.h"
#include "library/EntryCodec.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace klv {

// The header's offsets use the literal 376 while the loops here use kEntryFileSize; this stops the
// build if the two part ways.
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

// With 400 bytes, entry 0 is read whole; the 24 left over are less than a name field, so entry 1
// and everything after it keep their values. A cut entry never changes its Data.
void deserializeProject(const std::vector<std::uint8_t>& bytes, Project& p) {
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const std::size_t at = i * kEntryFileSize;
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

FileResult readProjectFile(const std::string& path, Project& p) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileResult::CannotOpen;
    std::vector<std::uint8_t> bytes(kProjectFileSize);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short file sets the end and fail bits but not bad, so it is accepted and gcount gives its
    // length. An empty file leaves `p` untouched.
    if (in.bad()) return FileResult::CannotOpen;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    deserializeProject(bytes, p);
    return FileResult::Ok;
}

FileResult writeProjectFile(const std::string& path, const Project& p, CodePage cp) {
    return writeFileAtomically(path, serializeProject(p, cp)) ? FileResult::Ok : FileResult::CannotWrite;
}

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a project file: read as far as they go, never past them, and
// what is written back reads back the same.

#include "FuzzInput.h"

#include "library/EntryCodec.h"
#include "library/ProjectFile.h"

using namespace klv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const Project fresh = newProject();
    for (const CodePage cp : {CodePage::Cp1252, CodePage::Cp932}) {
        Project read = newProject();
        deserializeProject(bytes, read);
        // Slots the file does not reach stay as in a new project.
        for (std::size_t i = 0; i < kSlotCount; ++i)
            if (i * kEntryFileSize >= size) KLV_FUZZ_CHECK(read.Entries[i] == fresh.Entries[i]);
        for (const PatchEntry& e : read.Entries) {
            KLV_FUZZ_CHECK(e.Name.size() <= kNameFieldSize && e.Name.find('\0') == std::string::npos);
            KLV_FUZZ_CHECK(e.Memo.size() <= kMemoFieldSize && e.Memo.find('\0') == std::string::npos);
        }

        const std::vector<std::uint8_t> written = serializeProject(read, cp);
        KLV_FUZZ_CHECK(written.size() == kProjectFileSize);
        Project again = newProject();
        deserializeProject(written, again);
        // Writing may only cut a text that filled its whole field; nothing else changes.
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            const PatchEntry& a = read.Entries[i];
            const PatchEntry& b = again.Entries[i];
            KLV_FUZZ_CHECK(a.Data == b.Data);
            KLV_FUZZ_CHECK(a.Name.compare(0, b.Name.size(), b.Name) == 0);
            KLV_FUZZ_CHECK(a.Memo.compare(0, b.Memo.size(), b.Memo) == 0);
            if (a.Name.size() <= kMaxNameBytes) KLV_FUZZ_CHECK(a.Name == b.Name);
            if (a.Memo.size() <= kMaxMemoBytes) KLV_FUZZ_CHECK(a.Memo == b.Memo);
        }
        KLV_FUZZ_CHECK(again.Reserved1 == read.Reserved1 && again.Reserved2 == read.Reserved2);
        KLV_FUZZ_CHECK(again.pcTable == read.pcTable);
        // A file this program wrote is read back exactly: read(write(x)) == x.
        KLV_FUZZ_CHECK(serializeProject(again, cp) == written);
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Patch entries, projects, the program-change table and the copy buffer.

#include "library/PatchData.h"

#include <array>
#include <cstdint>
#include <string>

namespace klv {

// Names and memos are raw bytes in the interface's code page; they are never
// converted when stored, copied or written (see CodePage for display).
using ByteText = std::string;

constexpr std::size_t kSlotCount = 100;
constexpr std::size_t kPcTableSize = 128;
constexpr std::size_t kNameFieldSize = 82;   // 81 bytes of text and a NUL
constexpr std::size_t kMemoFieldSize = 256;  // 255 bytes of text and a NUL
constexpr std::size_t kMaxNameBytes = kNameFieldSize - 1;
constexpr std::size_t kMaxMemoBytes = kMemoFieldSize - 1;

struct PatchEntry {
    ByteText Name;
    ByteText Memo; // lines end in CR LF
    PatchData Data;

    friend bool operator==(const PatchEntry&, const PatchEntry&) = default;
};

// Entry k is the slot (0..99) the device recalls on program change k.
using PcTable = std::array<std::uint8_t, kPcTableSize>;

struct Project {
    std::array<PatchEntry, kSlotCount> Entries;
    std::uint8_t Reserved1 = 1;
    std::uint8_t Reserved2 = 1;
    PcTable pcTable{};
    std::string FilePath; // UTF-8 path; empty until saved or opened
    std::string Title;    // "NoName<n>" or the file path
    bool Changed = false;
};

struct CopyBuffer {
    PatchData Data;
    ByteText Name;
    ByteText Memo;
    bool Filled = false;
};

// Every slot of a new project: "(new)", an empty memo, HALL with mix 50 and
// the hall editor's time and EQ defaults in bytes 4..6.
PatchEntry newSlotDefault();

PcTable newPcTable();

// A project with 100 new-slot defaults; title and path are the caller's.
Project newProject();

// Slot numbers as the patch list and the text export show them: "01".."99", "00".
std::string slotLabel(int slot);

// The main window's patch number: "01".."100", and "--" for no slot.
std::string patchNumberLabel(int slot);

} // namespace klv

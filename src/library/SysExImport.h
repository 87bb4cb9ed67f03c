// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading any file of KLV-3500 messages (a SysEx bank export, a captured
// Receive All or Send All, PatchDumps in a row, with anything between them)
// and writing a whole project as one such file.

#include "library/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace klv {

struct ImportedDump {
    int patch = 0; // the dump's patch number: 0..99 a memory, 127 the edit patch
    PatchData data;
};

// What a file held: the usable dumps in file order, the last usable table,
// and a count of every message left out and why.
struct SysExImport {
    std::vector<ImportedDump> dumps;
    bool hasTable = false;
    PcTable table{};
    int otherMaker = 0;  // a SysEx of another manufacturer
    int otherModel = 0;  // the same maker's SysEx for another model
    int badNibbles = 0;  // a dump whose data halves are not 0..15
    int cut = 0;         // a dump shorter or longer than its size, or without its end byte
    int ignored = 0;     // requests, TransferEnd, universal and short messages, stray bytes

    bool usable() const { return !dumps.empty() || hasTable; }
    // One dump and nothing else usable: it goes to the slot the user is on.
    bool singlePatch() const { return dumps.size() == 1 && !hasTable; }
};

// Reads the messages of a file's bytes in one pass, each judged where it lies.
SysExImport readSysEx(const std::uint8_t* bytes, std::size_t size);
SysExImport readSysEx(const std::vector<std::uint8_t>& file);

// Larger files are no SysEx collection of this unit's and are not read.
constexpr std::size_t kMaxSysExFileSize = 16u << 20;
// Only a regular file is read (FileRead): a folder, a pipe or a device is said to be one.
enum class SysExFileResult { Ok, CannotOpen, TooLarge, Folder, NotRegular };
SysExFileResult readSysExFile(const std::string& path, SysExImport& out);

// Whether a file's name says it holds SysEx: ".syx" or ".sys" in any case.
bool isSysExFileName(const std::string& path);

// Where the dumps of a multi-dump file land: a new project with each dump at
// its patch number (a later dump of the same number wins) and the table when
// there is one. Dumps of no memory (the edit patch 127) cannot be placed and
// are counted in `unplaced`, except a file's only dump, which goes to slot 0.
struct PlacedImport {
    Project project;
    std::vector<int> slots; // the slots filled, ascending
    int unplaced = 0;
};
PlacedImport importedProject(const SysExImport& in);

// The name a slot gets when a patch arrives without one, from the unit or a file.
std::string receivedPatchName(int slot);

// The report shown after an import: one line for what was taken and one for
// each reason of a skip, in English or Japanese.
std::vector<std::string> importReport(const SysExImport& in, int placed, int unplaced, bool japanese);

// The whole project as the unit sends it in a Receive All: the 100 PatchDumps
// (patches 0..99) and the program-change table dump, on `channel` (0..15).
std::vector<std::uint8_t> projectSysEx(int channel, const Project& p);

} // namespace klv

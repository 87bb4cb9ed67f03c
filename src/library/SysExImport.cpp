// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SysExImport.h"

#include "library/FileRead.h"
#include "midi/DeviceMessages.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace klv {

namespace {

// The data halves of a dump run from `first` to the byte before the end byte.
bool nibblesValid(const std::uint8_t* m, std::size_t n, std::size_t first) {
    // The end byte is above 0x0F and would fail the test, so the range stops before it. `n` must
    // be greater than `first`; judge makes sure of that by checking the exact size before it
    // calls.
    return std::all_of(m + first, m + n - 1, [](std::uint8_t b) { return b <= 0x0F; });
}

// A message gets exactly one verdict. Dump and Table are the two whose data readSysEx keeps; the
// others each end as one count in SysExImport.
enum class Verdict { Dump, Table, OtherMaker, OtherModel, BadNibbles, Cut, Ignored };

// The checks run from the general to the particular, and each one makes the bytes read by the next
// ones certain to exist: first the start byte, then the maker, the model, the kind, the length and
// last the data.
Verdict judge(const std::uint8_t* m, std::size_t n) {
    if (n == 0 || m[0] != 0xF0) return Verdict::Ignored; // short messages and stray data bytes
    // Tested before the maker, since 0x7E and 0x7F stand where a maker's number would and would
    // otherwise be counted as another maker's.
    if (n >= 2 && (m[1] == 0x7E || m[1] == 0x7F)) return Verdict::Ignored; // universal
    // Below five bytes there is no m[4] to read. A second byte that is a data byte and not our
    // maker still tells the maker: F0 41 F7 would be judged by its 41 alone. A lone F0, or F0 F7,
    // names nobody and counts as cut.
    if (n < 5) return n >= 2 && m[1] < 0x80 && m[1] != msg::kManufacturer ? Verdict::OtherMaker : Verdict::Cut;
    if (m[1] != msg::kManufacturer) return Verdict::OtherMaker;
    if (m[3] != msg::kModel) return Verdict::OtherModel;
    std::size_t size = 0;
    std::size_t firstNibble = 0;
    if (m[4] == msg::PatchDump) {
        size = msg::kPatchDumpSize;
        firstNibble = 6;
    } else if (m[4] == msg::PcTableDump) {
        size = msg::kPcTableDumpSize;
        firstNibble = 5;
    } else {
        return Verdict::Ignored; // requests, BulkLoadStart, TransferEnd
    }
    // The length must match exactly, so a dump that is one byte too long is refused like one that
    // is too short. This stands before the nibble check, which relies on the last byte being the
    // end byte.
    if (n != size || m[n - 1] != 0xF7) return Verdict::Cut;
    if (!nibblesValid(m, n, firstNibble)) return Verdict::BadNibbles;
    return m[4] == msg::PatchDump ? Verdict::Dump : Verdict::Table;
}

} // namespace

// Every message adds to the result in one place only: a dump, the table or a counter. Dumps of the
// same patch number are all kept, in file order; importedProject decides between them.
SysExImport readSysEx(const std::uint8_t* bytes, std::size_t size) {
    SysExImport in;
    // Room for as many dumps as the bytes can hold, taken once: the pages a
    // file of other things never fills are never touched.
    in.dumps.reserve(size / msg::kPatchDumpSize);
    // Each message is judged where it lies, one after the other.
    for (std::size_t at = 0; at < size;) {
        const std::uint8_t* m = bytes + at;
        // The loop moves on by this length alone, so it must be at least 1 while `at` is below
        // `size`.
        const std::size_t n = msg::messageLength(bytes, size, at);
        at += n;
        switch (judge(m, n)) {
        // classify is called only after judge has checked the size, the end byte and the nibbles.
        // m[5] is the byte between the kind and the first nibble, and is taken as it stands, 127
        // included.
        case Verdict::Dump: in.dumps.push_back({.patch = m[5], .data = msg::classify(m, n).patch}); break;
        case Verdict::Table:
            // A later table overwrites an earlier one, so the last usable table of the file
            // remains.
            in.table = msg::classify(m, n).table;
            in.hasTable = true;
            break;
        case Verdict::OtherMaker: ++in.otherMaker; break;
        case Verdict::OtherModel: ++in.otherModel; break;
        case Verdict::BadNibbles: ++in.badNibbles; break;
        case Verdict::Cut: ++in.cut; break;
        case Verdict::Ignored: ++in.ignored; break; // a run of stray data bytes is one
        }
    }
    return in;
}

SysExImport readSysEx(const std::vector<std::uint8_t>& file) { return readSysEx(file.data(), file.size()); }

// `out` is assigned only on success; after any other result the caller's import is as it was.
SysExFileResult readSysExFile(const std::string& path, SysExImport& out) {
    const FileContents c = readRegularFile(path, kMaxSysExFileSize);
    switch (c.status) {
    case ReadStatus::Ok: break;
    case ReadStatus::Folder: return SysExFileResult::Folder;
    case ReadStatus::NotRegular: return SysExFileResult::NotRegular;
    case ReadStatus::Missing:
    case ReadStatus::Unreadable: return SysExFileResult::CannotOpen;
    }
    // A file of exactly 16,777,216 bytes is still taken; one byte more is too large.
    if (c.size > kMaxSysExFileSize) return SysExFileResult::TooLarge;
    out = readSysEx(c.bytes);
    return SysExFileResult::Ok;
}

bool isSysExFileName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // The characters pass as unsigned char because tolower is undefined for negative values, which
    // bytes of a non-ASCII path can be where char is signed.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".syx" || ext == ".sys";
}

// Follows the patch list's numbering: slot 0 becomes "Patch01" and slot 99 "Patch00".
std::string receivedPatchName(int slot) { return "Patch" + slotLabel(slot); }

PlacedImport importedProject(const SysExImport& in) {
    PlacedImport out;
    out.project = newProject();
    // A lone dump of the edit patch (a bank export made with no slot) has slot 1 to go to.
    const bool lone = in.dumps.size() == 1;
    std::array<bool, kSlotCount> filled{};
    for (const ImportedDump& d : in.dumps) {
        // A lone dump with number 127 goes to slot 0, but a lone dump with number 5 stays at 5.
        // With two dumps in the file, 127 is left as it is and counted as unplaced below.
        const int slot = lone && (d.patch < 0 || d.patch >= static_cast<int>(kSlotCount)) ? 0 : d.patch;
        if (slot < 0 || slot >= static_cast<int>(kSlotCount)) {
            ++out.unplaced;
            continue;
        }
        // Only the data is replaced, so the memo stays that of a new slot. A second dump for the
        // slot overwrites the first, which makes the later one win.
        out.project.Entries[static_cast<std::size_t>(slot)].Data = d.data;
        filled[static_cast<std::size_t>(slot)] = true;
    }
    // Named once each, when the last dump of every slot is in.
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // Going through the slots instead of the dumps lists each filled slot once and in
        // ascending order, even when several dumps hit it.
        if (!filled[slot]) continue;
        out.project.Entries[slot].Name = receivedPatchName(static_cast<int>(slot));
        out.slots.push_back(static_cast<int>(slot));
    }
    // Without a table in the file the project keeps the one newProject gave it.
    if (in.hasTable) out.project.pcTable = in.table;
    return out;
}

// `placed` and `unplaced` are the caller's counts, as they depend on where the dumps went; the
// other numbers come from the import itself.
std::vector<std::string> importReport(const SysExImport& in, int placed, int unplaced, bool japanese) {
    std::vector<std::string> lines;
    // A count of zero gives no line, so the report names only the reasons that occurred.
    auto line = [&](int count, const char* en, const char* ja) {
        if (count > 0) lines.push_back(std::string(japanese ? ja : en) + std::to_string(count));
    };
    // The skip lines still follow this one, so that the user learns why nothing was taken.
    if (placed == 0 && !in.hasTable) {
        lines.push_back(japanese ? "KLV-3500のパッチもプログラムチェンジテーブルもありません。何も変更していません。"
                                 : "No KLV-3500 patch or program-change table found. Nothing was changed.");
    } else {
        std::string taken = japanese ? "取り込んだパッチ: " + std::to_string(placed)
                                     : "Patches taken: " + std::to_string(placed);
        if (in.hasTable) taken += japanese ? "、プログラムチェンジテーブル" : ", and the program-change table";
        lines.push_back(taken);
    }
    line(in.otherMaker, "Skipped, another maker's message: ", "スキップ（他のメーカーのメッセージ）: ");
    line(in.otherModel, "Skipped, another model's message: ", "スキップ（他の機種のメッセージ）: ");
    line(in.badNibbles, "Skipped, bad nibbles: ", "スキップ（不正なニブル）: ");
    line(in.cut, "Skipped, cut message: ", "スキップ（途切れたメッセージ）: ");
    line(unplaced, "Skipped, no patch number to place it at: ", "スキップ（置き場所のパッチ番号なし）: ");
    line(in.ignored, "Other messages ignored: ", "無視したその他のメッセージ: ");
    return lines;
}

// Names and memos are not part of the messages. Each dump carries its slot as its patch number, so
// importedProject puts the data back in the same slots.
std::vector<std::uint8_t> projectSysEx(int channel, const Project& p) {
    std::vector<std::uint8_t> out;
    out.reserve(kSlotCount * msg::kPatchDumpSize + msg::kPcTableDumpSize);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const msg::Bytes d = msg::patchDump(channel, static_cast<int>(i), p.Entries[i].Data);
        out.insert(out.end(), d.begin(), d.end());
    }
    const msg::Bytes t = msg::pcTableDump(channel, p.pcTable);
    out.insert(out.end(), t.begin(), t.end());
    return out;
}

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a SysEx file to import: read without reading past the end,
// every dump taken decodes back to what its bytes say, the project built from
// it holds only slots 0..99, and the counts add up to the messages seen.

#include "FuzzInput.h"

#include "library/SysExImport.h"
#include "midi/DeviceMessages.h"

using namespace klv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> file(data, data + size);
    const SysExImport in = readSysEx(file);
    const int counted = static_cast<int>(in.dumps.size()) + in.otherMaker + in.otherModel + in.badNibbles + in.cut +
                        in.ignored;
    const int messages = static_cast<int>(msg::splitMessages(file).size());
    // Every message is counted once; a table counts as no dump.
    KLV_FUZZ_CHECK(counted <= messages);
    KLV_FUZZ_CHECK(counted + (in.hasTable ? 1 : 0) >= (messages > 0 ? 1 : 0));
    for (const ImportedDump& d : in.dumps) {
        KLV_FUZZ_CHECK(d.patch >= 0 && d.patch < 128);
        const msg::Decoded again = msg::classify(msg::patchDump(0, d.patch, d.data));
        KLV_FUZZ_CHECK(again.kind == msg::kPatchDump && again.patch == d.data);
    }
    const PlacedImport placed = importedProject(in);
    KLV_FUZZ_CHECK(static_cast<int>(placed.slots.size()) + placed.unplaced <= static_cast<int>(in.dumps.size()));
    for (int slot : placed.slots) KLV_FUZZ_CHECK(slot >= 0 && slot < static_cast<int>(kSlotCount));
    if (in.hasTable) KLV_FUZZ_CHECK(placed.project.pcTable == in.table);
    KLV_FUZZ_CHECK(!importReport(in, static_cast<int>(placed.slots.size()), placed.unplaced, false).empty());
    // The project written back as SysEx reads as 100 dumps and the table.
    if (!placed.slots.empty()) {
        const SysExImport back = readSysEx(projectSysEx(0, placed.project));
        KLV_FUZZ_CHECK(back.dumps.size() == kSlotCount && back.hasTable);
        for (int slot : placed.slots)
            KLV_FUZZ_CHECK(back.dumps[static_cast<std::size_t>(slot)].data ==
                           placed.project.Entries[static_cast<std::size_t>(slot)].Data);
    }
    return 0;
}

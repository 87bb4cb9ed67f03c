// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random projects through both exports: the text patch list at its three
// levels and the SysEx bank of any patch, whatever the bytes of the patches,
// names and memos hold.

#include "FuzzInput.h"

#include "library/Exports.h"
#include "midi/DeviceMessages.h"

#include <algorithm>

using namespace klv;

namespace {

Project projectFrom(fuzz::Input& in) {
    Project p = newProject();
    p.FilePath = in.text(40);
    // A few slots with anything in them, the rest as new.
    const std::size_t filled = in.pick(8);
    for (std::size_t k = 0; k < filled && !in.empty(); ++k) {
        PatchEntry& e = p.Entries[in.pick(kSlotCount)];
        for (auto& b : e.Data.bytes) b = in.byte();
        // Types that have an editor most of the time, so that its print lines are reached.
        if (in.flag()) {
            e.Data.setBank(static_cast<std::uint8_t>(e.Data.bank() % 8));
            e.Data.setType(static_cast<std::uint8_t>(e.Data.type() % 9));
        }
        e.Name = in.text(kNameFieldSize + 8);
        e.Memo = in.text(kMemoFieldSize + 8);
    }
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const CodePage cp = in.flag() ? CodePage::Cp932 : CodePage::Cp1252;
    const int channel = in.byte() & 0x0F;
    const int slot = static_cast<int>(in.byte()) - 28; // also no slot, and slots past 99
    const Project p = projectFrom(in);

    for (const ListLevel level : {ListLevel::NameType, ListLevel::WithParams, ListLevel::All}) {
        const std::string text = patchListText(p, level, cp);
        KLV_FUZZ_CHECK(text.rfind("ORVO(R) KLV-3500ED Patch List   Project : " + fromDisplay(p.FilePath, cp) + "\n\n", 0) ==
                       0);
        KLV_FUZZ_CHECK(!text.empty() && text.back() == '\n');
        const bool plainNames = std::none_of(p.Entries.begin(), p.Entries.end(), [](const PatchEntry& e) {
            return e.Name.find_first_of("\r\n") != std::string::npos;
        });
        if (level == ListLevel::NameType && plainNames && p.FilePath.find_first_of("\r\n") == std::string::npos)
            KLV_FUZZ_CHECK(std::count(text.begin(), text.end(), '\n') == 2 + static_cast<long>(kSlotCount));
        const std::string file = withCrLf(text);
        KLV_FUZZ_CHECK(file.size() == text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
        for (std::size_t i = file.find('\n'); i != std::string::npos; i = file.find('\n', i + 1))
            KLV_FUZZ_CHECK(i > 0 && file[i - 1] == '\r');
    }

    // The SysEx bank of every slot's patch reads back as that patch.
    for (const PatchEntry& e : p.Entries) {
        const std::vector<std::uint8_t> bank = sysExBank(channel, slot, e.Data);
        KLV_FUZZ_CHECK(bank.size() == msg::kPatchDumpSize);
        const msg::Decoded d = msg::classify(bank);
        KLV_FUZZ_CHECK(d.kind == msg::kPatchDump && d.patch == e.Data && d.channel == channel);
        KLV_FUZZ_CHECK(bank[5] == ((slot >= 0 && slot < 100) ? slot : msg::kCurrentPatch));
    }

    (void)defaultPatchListName(p.FilePath);
    const std::string caption = favoriteCaption(static_cast<int>(in.pick(20)), p.Entries[0].Name);
    KLV_FUZZ_CHECK(caption.size() >= p.Entries[0].Name.size());
    return 0;
}

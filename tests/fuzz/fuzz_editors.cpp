// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every built editor's Load and Print over random patch bytes of every type
// it serves (the units come from EditorFuzzTable). Load corrects only bytes
// outside their range and, given its own output, corrects nothing; Print
// writes whole lines of text and never reads outside its tables.

#include "EditorFuzzTable.h"
#include "FuzzInput.h"

#include "effects/EditorPrint.h"

#include <algorithm>
#include <set>
#include <sstream>

using namespace klv;

namespace {

struct Served {
    int bank, type;
    const fuzz::EditorRow* row;
};

// Every effect type whose unit has a row in the table.
const std::vector<Served>& servedTypes() {
    static const std::vector<Served> served = [] {
        std::vector<Served> v;
        for (int bank = 0; bank < kBankCount; ++bank)
            for (int type = 0; type < kTypesPerBank; ++type)
                for (const fuzz::EditorRow& row : fuzz::editorRows())
                    if (effectType(bank, type)->Unit == row.unit) v.push_back({bank, type, &row});
        return v;
    }();
    return served;
}

void checkPrint(const PatchData& patch) {
    std::ostringstream out;
    printParameters(out, patch);
    const std::string text = out.str();
    // Whole lines of printable text (UTF-8 is allowed), each ending in "\n".
    KLV_FUZZ_CHECK(text.empty() || text.back() == '\n');
    for (const char c : text) KLV_FUZZ_CHECK(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
}

void checkLoad(const fuzz::EditorRow& row, const PatchData& original) {
    const std::vector<editor::ParamDesc>& table = row.params();
    std::set<int> named;
    for (const editor::ParamDesc& d : table) {
        KLV_FUZZ_CHECK(d.byte >= static_cast<int>(PatchData::kFirstParam) && d.byte < static_cast<int>(PatchData::kSize));
        named.insert(d.byte);
        if (d.lowByte >= 0) {
            KLV_FUZZ_CHECK(d.lowByte >= static_cast<int>(PatchData::kFirstParam) && d.lowByte < static_cast<int>(PatchData::kSize));
            named.insert(d.lowByte);
        }
        if (d.signByte >= 0) {
            KLV_FUZZ_CHECK(d.signByte >= static_cast<int>(PatchData::kFirstParam) && d.signByte < static_cast<int>(PatchData::kSize));
            named.insert(d.signByte);
        }
    }

    PatchData patch = original;
    std::vector<editor::Loaded> shown;
    editor::loadAll(table, patch, shown);
    KLV_FUZZ_CHECK(shown.size() == table.size());
    // Load corrects only the bytes of its parameters.
    for (std::size_t b = 0; b < PatchData::kSize; ++b)
        if (!named.count(static_cast<int>(b))) KLV_FUZZ_CHECK(patch[b] == original[b]);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const editor::ParamDesc& d = table[i];
        const editor::Loaded& l = shown[i];
        // A plain numeric edit: one byte, one way of storing it.
        if (d.kind == editor::ControlKind::NumEdit && d.lowByte < 0 && d.modes.empty()) {
            KLV_FUZZ_CHECK(l.shown >= d.min && l.shown <= d.max);
            // Saving what Load showed gives back the byte kept.
            KLV_FUZZ_CHECK(editor::storeValue(d, l.shown) == l.byte);
        }
        // A list shows the item of its byte, or none past its last item; the byte stays.
        if (d.kind == editor::ControlKind::Combo) {
            const int byte = original[static_cast<std::size_t>(d.byte)];
            KLV_FUZZ_CHECK(l.shown == (byte <= std::max(d.max, 0) ? byte : -1));
            KLV_FUZZ_CHECK(patch[static_cast<std::size_t>(d.byte)] == original[static_cast<std::size_t>(d.byte)]);
        }
        (void)editor::formatShown(d, l.shown);
    }

    // Load of its own output corrects nothing.
    PatchData again = patch;
    std::vector<editor::Loaded> shownAgain;
    KLV_FUZZ_CHECK(!editor::loadAll(table, again, shownAgain));
    KLV_FUZZ_CHECK(again == patch);
    checkPrint(patch);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each unit in the table is wired into Print.
    for (const fuzz::EditorRow& row : fuzz::editorRows()) KLV_FUZZ_CHECK(printFunction(row.unit) != nullptr);

    fuzz::Input in(data, size);
    const std::size_t choice = in.byte();
    PatchData patch;
    for (auto& b : patch.bytes) b = in.byte();

    const std::vector<Served>& served = servedTypes();
    if (choice < 224 && !served.empty()) {
        // A type with an editor, the rest of the patch as it came.
        const Served& s = served[choice % served.size()];
        patch.setBank(static_cast<std::uint8_t>(s.bank));
        patch.setType(static_cast<std::uint8_t>(s.type));
        checkPrint(patch); // raw bytes, as a file or the device may hold them
        checkLoad(*s.row, patch);
    } else {
        // Any bank and type, also those beyond the table: Print shows nothing or a valid unit's lines.
        checkPrint(patch);
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the favourites file: a count that lies, a cut entry or junk
// never gives more than 16 entries nor reads past the bytes, and what is
// written back reads back the same.

#include "FuzzInput.h"

#include "library/EntryCodec.h"
#include "library/FavoritesStore.h"

using namespace klv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    FavoritesStore store;
    store.deserialize(bytes);
    KLV_FUZZ_CHECK(store.count() <= FavoritesStore::kMaxEntries);
    KLV_FUZZ_CHECK(size >= 4 || store.count() == 0);
    if (size >= 4) KLV_FUZZ_CHECK(static_cast<std::size_t>(store.count()) <= (size - 4) / kEntryFileSize);

    for (const CodePage cp : {CodePage::Cp1252, CodePage::Cp932}) {
        const std::vector<std::uint8_t> written = store.serialize(cp);
        KLV_FUZZ_CHECK(written.size() == 4 + static_cast<std::size_t>(store.count()) * kEntryFileSize);
        FavoritesStore again;
        again.deserialize(written);
        KLV_FUZZ_CHECK(again.count() == store.count());
        for (int i = 0; i < store.count(); ++i)
            KLV_FUZZ_CHECK(again.entries()[static_cast<std::size_t>(i)].Data ==
                           store.entries()[static_cast<std::size_t>(i)].Data);
        KLV_FUZZ_CHECK(again.serialize(cp) == written);
    }

    // Adding past 16 drops the oldest and never grows the file beyond 16 entries.
    PatchEntry extra = newSlotDefault();
    extra.Name = "extra";
    store.add(extra);
    KLV_FUZZ_CHECK(store.count() <= FavoritesStore::kMaxEntries);
    KLV_FUZZ_CHECK(store.entries().back() == extra);
    return 0;
}

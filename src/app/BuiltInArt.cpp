// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BuiltInArt.h"

// The file klv_artgen wrote (KLV_ART_FILE, see src/CMakeLists.txt), placed in
// the read-only data as it is. It starts and ends on a 64 kB boundary: the
// system maps the pages of a file around the one a program reads, up to 64 kB
// together, so reading the program's other read-only data brings in no
// pictures, and reading a picture brings in none of those data.
asm(".section .rodata\n"
    ".balign 65536\n"
    "klv_built_in_art_begin:\n"
    ".incbin \"" KLV_ART_FILE "\"\n"
    "klv_built_in_art_end:\n"
    ".balign 65536\n"
    ".previous\n");

extern "C" const char klv_built_in_art_begin[];
extern "C" const char klv_built_in_art_end[];

namespace klv {

QByteArray builtInArt() {
    return QByteArray::fromRawData(klv_built_in_art_begin, klv_built_in_art_end - klv_built_in_art_begin);
}

} // namespace klv

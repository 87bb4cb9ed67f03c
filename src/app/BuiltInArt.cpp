#include "app/BuiltInArt.h"

// The file klv_artgen wrote (KLV_ART_FILE, see src/CMakeLists.txt), placed in
// the read-only data as it is, on a 16-byte boundary like its pixel rows.
asm(".section .rodata\n"
    ".balign 16\n"
    "klv_built_in_art_begin:\n"
    ".incbin \"" KLV_ART_FILE "\"\n"
    "klv_built_in_art_end:\n"
    ".previous\n");

extern "C" const char klv_built_in_art_begin[];
extern "C" const char klv_built_in_art_end[];

namespace klv {

QByteArray builtInArt() {
    return QByteArray::fromRawData(klv_built_in_art_begin, klv_built_in_art_end - klv_built_in_art_begin);
}

} // namespace klv

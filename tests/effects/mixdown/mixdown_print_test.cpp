// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text patch list's lines of the MIXDOWN bank, through the print table.

#include "effects/EditorPrint.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace klv;

namespace {

// Builds a patch in bank 5 whose bytes 3 to 6 become the lines Edit 1 to Edit 4. The arguments are
// plain ints for readable tables, but the casts keep eight bits, so a value has to be within
// 0..255 to arrive unchanged.
PatchData patch(int type, int b3, int b4, int b5, int b6) {
    PatchData p;
    p.setBank(5);
    p.setType(static_cast<std::uint8_t>(type));
    p[3] = static_cast<std::uint8_t>(b3);
    p[4] = static_cast<std::uint8_t>(b4);
    p[5] = static_cast<std::uint8_t>(b5);
    p[6] = static_cast<std::uint8_t>(b6);
    return p;
}

// Captures the output in a string, so that the tests can compare spacing and line ends as well as
// the values.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

} // namespace

// The patches go through the general print entry, so bank and type also have to select the right
// print function for the text to match.
TEST(MixdownPrint, EveryTypeOverATableOfPatches) {
    struct Case {
        PatchData patch;
        const char* text;
    };
    // Three encodings appear here. Type 0 prints the mixes in half decibel steps around 50, so 49
    // gives (49 - 50) / 2 = -0.5, while 0 is a special case that prints as -infi rather than
    // -25.0. Types 1 to 4 print the first two bytes plus one and the other two as they are. Types
    // 5 to 7 split byte 3 between two modes: 5 prints as 6 of the first mode, 6 as 1 of the
    // second, with the byte plus one in parentheses. Their EQ bytes print less 12, so 12 is +0dB.
    const Case cases[] = {
        {patch(0, 0, 50, 1, 0), "    Edit 1  : Character  1\n"
                                "    Edit 2  : Low Mix     0.0[dB] (50)\n"
                                "    Edit 3  : Mid Mix   -24.5[dB] ( 1)\n"
                                "    Edit 4  : High Mix  -infi[dB] (0)\n"},
        {patch(0, 10, 0, 0, 49), "    Edit 1  : Character 11\n"
                                 "    Edit 2  : Low Mix   -infi[dB] (0)\n"
                                 "    Edit 3  : Mid Mix   -infi[dB] (0)\n"
                                 "    Edit 4  : High Mix   -0.5[dB] (49)\n"},
        {patch(1, 2, 3, 31, 10), "    Edit 1  : Reverb Character  3\n"
                                 "    Edit 2  : Reverb Time  4\n"
                                 "    Edit 3  : Reverb Mix  31\n"
                                 "    Edit 4  : Intensity 10\n"},
        {patch(2, 10, 29, 99, 15), "    Edit 1  : Reverb Character 11\n"
                                   "    Edit 2  : Reverb Time 30\n"
                                   "    Edit 3  : Reverb Mix  99\n"
                                   "    Edit 4  : Intensity 15\n"},
        {patch(3, 0, 0, 0, 0), "    Edit 1  : Reverb Character  1\n"
                               "    Edit 2  : Reverb Time  1\n"
                               "    Edit 3  : Reverb Mix   0\n"
                               "    Edit 4  : Intensity  0\n"},
        {patch(4, 9, 8, 40, 7), "    Edit 1  : Reverb Character 10\n"
                                "    Edit 2  : Reverb Time  9\n"
                                "    Edit 3  : Reverb Mix  40\n"
                                "    Edit 4  : Intensity  7\n"},
        {patch(5, 5, 10, 14, 13), "    Edit 1  : Compressor  Release  6 ( 6)\n"
                                  "    Edit 2  : Threshold 11\n"
                                  "    Edit 3  : EQ Low   +2dB\n"
                                  "    Edit 4  : EQ High  +1dB\n"},
        {patch(5, 6, 0, 0, 24), "    Edit 1  : Limitter  Release  1 ( 7)\n"
                                "    Edit 2  : Threshold  1\n"
                                "    Edit 3  : EQ Low  -12dB\n"
                                "    Edit 4  : EQ High +12dB\n"},
        {patch(6, 0, 15, 12, 12), "    Edit 1  : Vocal  Enhance  1 ( 1)\n"
                                  "    Edit 2  : Threshold 16\n"
                                  "    Edit 3  : EQ Low   +0dB\n"
                                  "    Edit 4  : EQ High  +0dB\n"},
        {patch(6, 10, 12, 13, 11), "    Edit 1  : Inst.  Enhance  5 (11)\n"
                                   "    Edit 2  : Threshold 13\n"
                                   "    Edit 3  : EQ Low   +1dB\n"
                                   "    Edit 4  : EQ High  -1dB\n"},
        {patch(7, 2, 8, 17, 15), "    Edit 1  : Combo  Depth  3 ( 3)\n"
                                 "    Edit 2  : Threshold  9\n"
                                 "    Edit 3  : EQ Low   +5dB\n"
                                 "    Edit 4  : EQ High  +3dB\n"},
        {patch(7, 8, 8, 17, 15), "    Edit 1  : Stack  Depth  3 ( 9)\n"
                                 "    Edit 2  : Threshold  9\n"
                                 "    Edit 3  : EQ Low   +5dB\n"
                                 "    Edit 4  : EQ High  +3dB\n"},
    };
    // Several patches share a type, so a failure names byte 3 as well. The casts matter because a
    // std::uint8_t sent to a stream is normally written as a character and not as a number.
    for (const Case& c : cases) EXPECT_EQ(printed(c.patch), c.text) << int(c.patch.type()) << " " << int(c.patch[3]);
}

// The editor clamps such bytes when it loads them, but the print does not, so a listing shows what
// the patch really holds. Numbers wider than their column push the rest of the line to the right.
TEST(MixdownPrint, BytesOutsideTheirRangePrintAsStoredWithoutOverrunning) {
    // What a file or the device may hold: printed as stored, never cut or crashed.
    EXPECT_EQ(printed(patch(0, 255, 255, 51, 100)), "    Edit 1  : Character 256\n"
                                                    "    Edit 2  : Low Mix   102.5[dB] (255)\n"
                                                    "    Edit 3  : Mid Mix     0.5[dB] (51)\n"
                                                    "    Edit 4  : High Mix   25.0[dB] (100)\n");
    // Byte 3 at 255 is far past the last amount, yet still counts as the second mode: 255 - 5 =
    // 250, with 255 + 1 = 256 in parentheses. The EQ lines give 255 - 12 = 243. The sums need a
    // type wider than the byte, since 256 would wrap to 0 in eight bits.
    EXPECT_EQ(printed(patch(5, 255, 255, 255, 255)), "    Edit 1  : Limitter  Release 250 (256)\n"
                                                     "    Edit 2  : Threshold 256\n"
                                                     "    Edit 3  : EQ Low  +243dB\n"
                                                     "    Edit 4  : EQ High +243dB\n");
}

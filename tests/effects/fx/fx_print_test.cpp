// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The EFFECTS bank's lines in the text patch list, for every type.

#include "effects/EditorPrint.h"
#include "effects/fx/Pha.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace klv;

namespace {

// Fills only the bank, the type and bytes 3 to 7. The casts to one byte mean that arguments must
// stay within 0 to 255, or the patch would hold a wrapped value and not the one in the test table.
PatchData fx(int type, int b3, int b4, int b5, int b6) {
    PatchData p;
    p.setBank(2);
    p.setType(static_cast<std::uint8_t>(type));
    p[3] = static_cast<std::uint8_t>(b3);
    p[4] = static_cast<std::uint8_t>(b4);
    p[5] = static_cast<std::uint8_t>(b5);
    p[6] = static_cast<std::uint8_t>(b6);
    p[7] = 77; // a byte no EFFECTS type prints
    return p;
}

// Returns the whole output as one string, so the comparisons below also pin the padding, the
// trailing blanks and the line ends.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

} // namespace

// The expected numbers follow each field's own rule. Tone is the byte + 1 (10 prints 11), Fine is
// the byte - 10 (15 prints 5), and FLANGER's Depth is the byte itself, while CHORUS's Depth adds
// 1.
TEST(FxPrint, EveryTypeOverATableOfPatches) {
    struct Case {
        // Appears only in the failure message, to tell which row of the table broke.
        const char* what;
        PatchData patch;
        const char* lines;
    };
    // PITCH builds one line from bytes 4 and 6, hence "Edit 2&4". A downward interval is printed
    // one column wider than an upward one, so a zero stored as down has one more blank before it
    // than a zero stored as up. The number in brackets is the stored byte for PITCH, but the byte
    // + 1 for PHASER's stage.
    const Case cases[] = {
        {"PITCH default: -12", fx(0, 10, 12, 10, 0),
         "    Edit 1   : Tone 11\n"
         "    Edit 2&4  : Pitch -12 (12:dn) \n"
         "    Edit 3   : Fine   0 (10)\n"},
        {"PITCH up", fx(0, 0, 7, 0, 1),
         "    Edit 1   : Tone  1\n"
         "    Edit 2&4  : Pitch  7 ( 7:UP) \n"
         "    Edit 3   : Fine -10 ( 0)\n"},
        {"PITCH zero stored as up", fx(0, 5, 0, 20, 1),
         "    Edit 1   : Tone  6\n"
         "    Edit 2&4  : Pitch  0 ( 0:UP) \n"
         "    Edit 3   : Fine  10 (20)\n"},
        {"PITCH -5", fx(0, 5, 5, 15, 0),
         "    Edit 1   : Tone  6\n"
         "    Edit 2&4  : Pitch  -5 ( 5:dn) \n"
         "    Edit 3   : Fine   5 (15)\n"},
        {"PITCH zero stored as down", fx(0, 5, 0, 10, 0),
         "    Edit 1   : Tone  6\n"
         "    Edit 2&4  : Pitch   0 ( 0:dn) \n"
         "    Edit 3   : Fine   0 (10)\n"},
        {"PITCH any direction but 0 is up", fx(0, 5, 24, 10, 7),
         "    Edit 1   : Tone  6\n"
         "    Edit 2&4  : Pitch 24 (24:UP) \n"
         "    Edit 3   : Fine   0 (10)\n"},
        {"CHORUS default", fx(1, 6, 29, 0, 11),
         "    Edit 1  : Tone  7\n"
         "    Edit 2  : Depth 30\n"
         "    Edit 3  : Rate   1\n"
         "    Edit 4  : Pre Delay 12\n"},
        {"FLANGER default", fx(2, 8, 12, 8, 5),
         "    Edit 1  : Feedback  9\n"
         "    Edit 2  : Depth 12\n"
         "    Edit 3  : Rate   9\n"
         "    Edit 4  : Manual  6\n"},
        {"FLANGER depth 0 as stored", fx(2, 10, 0, 49, 29),
         "    Edit 1  : Feedback 11\n"
         "    Edit 2  : Depth  0\n"
         "    Edit 3  : Rate  50\n"
         "    Edit 4  : Manual 30\n"},
        {"PHASER default", fx(3, 6, 29, 4, 27),
         "    Edit 1  : Stage   6(Invert) ( 7)\n"
         "    Edit 2  : Depth 30\n"
         "    Edit 3  : Rate   5\n"
         "    Edit 4  : Feedback 27\n"},
        {"PHASER first and last stage", fx(3, 0, 0, 0, 0),
         "    Edit 1  : Stage   4(Normal) ( 1)\n"
         "    Edit 2  : Depth  1\n"
         "    Edit 3  : Rate   1\n"
         "    Edit 4  : Feedback  0\n"},
        {"TRM-PAN default", fx(4, 8, 0, 10, 3),
         "    Edit 1  : Width  9\n"
         "    Edit 2  : Depth  1\n"
         "    Edit 3  : Rate  11\n"
         "    Edit 4  : Clip  3\n"},
        {"CHO+REV default", fx(5, 7, 14, 9, 70),
         "    Edit 1  : Reverb Mix  8\n"
         "    Edit 2  : Reverb Time 15 \n"
         "    Edit 3  : Chorus Depth 10\n"
         "    Edit 4  : Chorus Mix 70 \n"},
        {"FLG+REV default", fx(6, 6, 14, 10, 20),
         "    Edit 1  : Reverb Mix  7\n"
         "    Edit 2  : Reverb Time 15 \n"
         "    Edit 3  : Flanger Rate 11\n"
         "    Edit 4  : Flanger Feedback 20 \n"},
        {"FLG/REV: the same lines", fx(7, 10, 29, 49, 30),
         "    Edit 1  : Reverb Mix 11\n"
         "    Edit 2  : Reverb Time 30 \n"
         "    Edit 3  : Flanger Rate 50\n"
         "    Edit 4  : Flanger Feedback 30 \n"},
    };
    // The left side is a std::string, so this compares the text and not the pointers.
    for (const Case& c : cases) EXPECT_EQ(printed(c.patch), c.lines) << c.what;
}

// The texts keep a three-column number, so the stage names line up. The first loop is bounded by
// pha::kStages: a stage added there needs an entry in this array too, or texts[i] reads past its
// end.
TEST(FxPrint, StageListTextsAndBytesBeyondIt) {
    const char* texts[] = {"  4(Normal)", "  6(Normal)", "  8(Normal)", " 10(Normal)", " 12(Normal)", "  4(Invert)",
                           "  6(Invert)", "  8(Invert)", " 10(Invert)", " 12(Invert)", " 16(Invert)"};
    for (int i = 0; i < pha::kStages; ++i) EXPECT_STREQ(pha::stageText(i), texts[i]) << i;
    // A byte the editor never writes names the last stage (the one the editor
    // then shows and stores); the number still tells the stored byte + 1.
    for (int byte : {11, 128, 255}) {
        EXPECT_STREQ(pha::stageText(byte), " 16(Invert)");
        const std::string s = printed(fx(3, byte, 0, 0, 0));
        // Cuts out the first line with its newline. If there were no newline, npos + 1 would wrap
        // to 0 and give an empty string, which fails the comparison. The number is computed as an
        // int, so byte 255 reads 256 and does not wrap to 0.
        EXPECT_EQ(s.substr(0, s.find('\n') + 1), "    Edit 1  : Stage  16(Invert) (" + std::to_string(byte + 1) + ")\n")
            << byte;
    }
}

// Neither the added 1 nor the subtracted 10 is followed by a clamp: 255 prints 256, and an
// interval of 200 prints -200 although the editor's range ends at 24.
TEST(FxPrint, NumbersAsStoredEvenOutsideTheRange) {
    // The list shows what the patch holds; only a list text needs a bound.
    EXPECT_EQ(printed(fx(1, 255, 255, 255, 255)), "    Edit 1  : Tone 256\n"
                                                  "    Edit 2  : Depth 256\n"
                                                  "    Edit 3  : Rate  256\n"
                                                  "    Edit 4  : Pre Delay 256\n");
    // The first 23 characters are the Tone line with its newline, which the cases above already
    // cover.
    EXPECT_EQ(printed(fx(0, 0, 200, 0, 0)).substr(23), "    Edit 2&4  : Pitch -200 (200:dn) \n"
                                                       "    Edit 3   : Fine -10 ( 0)\n");
}

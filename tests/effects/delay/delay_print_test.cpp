// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The DELAY bank's print lines, through the same entry the text patch list uses.

#include "effects/EditorPrint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace klv;

namespace {

// Builds a bank 1 patch from the type and the four bytes that the DELAY editors use. The arguments
// are int so that a case can pass plain numbers. The casts keep only the low eight bits, so 255 is
// the largest value that arrives unchanged.
PatchData delay(int type, int b3, int b4, int b5, int b6) {
    PatchData p;
    p.setBank(1);
    p.setType(static_cast<std::uint8_t>(type));
    p[3] = static_cast<std::uint8_t>(b3);
    p[4] = static_cast<std::uint8_t>(b4);
    p[5] = static_cast<std::uint8_t>(b5);
    p[6] = static_cast<std::uint8_t>(b6);
    return p;
}

// Collects the whole output in one string, so a comparison also covers the padding, the blanks
// before a line end and the order of the lines.
std::string printed(const PatchData& p) {
    std::ostringstream out;
    printParameters(out, p);
    return out.str();
}

} // namespace

// Walks through all eight types of the bank, mostly with one case of defaults and one or more at
// the edges of the ranges.
TEST(DelayPrint, EveryTypeAgainstItsFormats) {
    // The text in lines is either the complete output or a single line. The loop below tells the
    // two apart by counting line ends, so a single line must end in a newline.
    struct Case {
        const char* what;
        PatchData patch;
        const char* lines;
    };
    // Most one-byte values print as byte + 1: High Damp byte 4 gives 5. ST DLY and MN DLY times
    // are byte 4 * 100 + byte 5, so 14 and 86 give 1486. RHYTHM tempo is 40 + byte 4 * 10 + byte
    // 5, so 8 and 0 give 120. The ten-millisecond times are (byte 5 + 1) * 10, so 14 gives 150. ST
    // DLY feedback counts from 15: byte 23 is Normal 8 and byte 5 is Cross 10, while plain
    // feedback prints the byte itself.
    const Case cases[] = {
        {"ST DLY defaults", delay(0, 4, 4, 0, 23),
         "    Edit 1   : High Damp  5\n"
         "    Edit 2&3 : Delay Time  400msec ( 4: 0)\n"
         "    Edit 4   : Normal Feedback  8 ( 8)\n"},
        {"ST DLY longest time, cross feedback", delay(0, 10, 14, 86, 5),
         "    Edit 1   : High Damp 11\n"
         "    Edit 2&3 : Delay Time 1486msec (14:86)\n"
         "    Edit 4   : Cross Feedback 10 (-10)\n"},
        {"ST DLY feedback edges", delay(0, 0, 0, 1, 15),
         "    Edit 1   : High Damp  1\n"
         "    Edit 2&3 : Delay Time    1msec ( 0: 1)\n"
         "    Edit 4   : Normal Feedback  0 ( 0)\n"},
        {"ST DLY cross 1", delay(0, 0, 9, 99, 14),
         "    Edit 1   : High Damp  1\n"
         "    Edit 2&3 : Delay Time  999msec ( 9:99)\n"
         "    Edit 4   : Cross Feedback  1 ( -1)\n"},
        {"ST DLY cross 15", delay(0, 0, 0, 1, 0), "    Edit 4   : Cross Feedback 15 (-15)\n"},
        {"ST DLY normal 15", delay(0, 0, 0, 1, 30), "    Edit 4   : Normal Feedback 15 (15)\n"},
        {"MN DLY defaults", delay(1, 6, 4, 0, 10),
         "    Edit 1   : High Damp  7\n"
         "    Edit 2&3 : Delay Time  400msec ( 4: 0)\n"
         "    Edit 4   : Feedback 10 \n"},
        {"MN DLY longest time", delay(1, 10, 29, 72, 30),
         "    Edit 1   : High Damp 11\n"
         "    Edit 2&3 : Delay Time 2972msec (29:72)\n"
         "    Edit 4   : Feedback 30 \n"},
        {"PAN DLY defaults", delay(2, 10, 15, 14, 19),
         "    Edit 1  : Panning Depth 11\n"
         "    Edit 2  : Panning Rate 16\n"
         "    Edit 3  : Delay Time 150msec (15)\n"
         "    Edit 4  : Feedback 19\n"},
        {"PAN DLY edges", delay(2, 0, 49, 98, 0),
         "    Edit 1  : Panning Depth  1\n"
         "    Edit 2  : Panning Rate 50\n"
         "    Edit 3  : Delay Time 990msec (99)\n"
         "    Edit 4  : Feedback  0\n"},
        {"RHYTHM defaults", delay(3, 7, 8, 0, 15),
         "    Edit 1   : Beat dotted 8th note ( 8)\n"
         "    Edit 2&3 : BPM 120bpm ( 8:0)\n"
         "    Edit 4   : Feedback 15\n"},
        {"RHYTHM slowest", delay(3, 0, 0, 1, 0),
         "    Edit 1   : Beat 32nd note ( 1)\n"
         "    Edit 2&3 : BPM  41bpm ( 0:1)\n"
         "    Edit 4   : Feedback  0\n"},
        {"RHYTHM fastest", delay(3, 10, 21, 0, 30),
         "    Edit 1   : Beat Half note (11)\n"
         "    Edit 2&3 : BPM 250bpm (21:0)\n"
         "    Edit 4   : Feedback 30\n"},
        {"RHYTHM quarter triplet", delay(3, 6, 5, 7, 1), "    Edit 1   : Beat Quarter triplet note ( 7)\n"},
        {"CHO+DLY defaults", delay(4, 6, 14, 39, 2),
         "    Edit 1  : Chorus Mix  7\n"
         "    Edit 2  : Chorus Depth 15 \n"
         "    Edit 3  : Delay Time 400msec (40)\n"
         "    Edit 4  : Feedback  2\n"},
        {"CHO+DLY edges", delay(4, 0, 29, 74, 30),
         "    Edit 1  : Chorus Mix  1\n"
         "    Edit 2  : Chorus Depth 30 \n"
         "    Edit 3  : Delay Time 750msec (75)\n"
         "    Edit 4  : Feedback 30\n"},
        {"DLY+FLG defaults", delay(5, 8, 6, 45, 11),
         "    Edit 1  : Flanger Feedback  9\n"
         "    Edit 2  : Flanger Rate  7 \n"
         "    Edit 3  : Delay Time 460msec (46)\n"
         "    Edit 4  : Feedback 11\n"},
        {"DLY+FLG shortest", delay(5, 10, 49, 0, 0),
         "    Edit 1  : Flanger Feedback 11\n"
         "    Edit 2  : Flanger Rate 50 \n"
         "    Edit 3  : Delay Time  10msec ( 1)\n"
         "    Edit 4  : Feedback  0\n"},
        {"DLY+REV defaults", delay(6, 7, 17, 25, 11),
         "    Edit 1  : Reverb Mix  8\n"
         "    Edit 2  : Reverb Time 18 \n"
         "    Edit 3  : Delay Time 260msec (26)\n"
         "    Edit 4  : Feedback 11\n"},
        {"DLY/REV", delay(7, 10, 0, 74, 30),
         "    Edit 1  : Reverb Mix 11\n"
         "    Edit 2  : Reverb Time  1 \n"
         "    Edit 3  : Delay Time 750msec (75)\n"
         "    Edit 4  : Feedback 30\n"},
    };
    for (const Case& c : cases) {
        // Printed once per case, so that a failed search can show the full output beside the name
        // of the case.
        const std::string out = printed(c.patch);
        // A case that quotes one line only checks the line of that parameter.
        if (std::string(c.lines).find('\n') + 1 == std::string(c.lines).size())
            EXPECT_NE(out.find(c.lines), std::string::npos) << c.what << "\n" << out;
        else
            EXPECT_EQ(out, c.lines) << c.what;
    }
}

// Gives all four bytes the same value, for each type. 128 is the first value that would turn
// negative in a signed char, and 255 is the largest a byte holds.
TEST(DelayPrint, BytesOutOfRangeNeitherCrashNorReadOutside) {
    // Every line still comes out, with the values as stored and the nearest note name.
    for (int type = 0; type < 8; ++type)
        for (int v : {0, 11, 99, 127, 128, 255}) {
            // Only the number of lines is checked here, because the text differs by type; two
            // exact outputs follow below.
            const std::string out = printed(delay(type, v, v, v, v));
            // Three is the smallest count in this bank: types that join Edit 2&3 print three
            // lines, the others four.
            EXPECT_GE(std::count(out.begin(), out.end(), '\n'), 3) << type << " " << v;
        }
    // Searching backwards from position 0 can only match at the start, so this is a test for a
    // prefix. The number is 255 + 1 = 256, computed wider than a byte, while the name stops at
    // Half note.
    EXPECT_EQ(printed(delay(3, 255, 8, 0, 15)).rfind("    Edit 1   : Beat Half note (256)\n", 0), 0u);
    // The first line, High Damp 1, is 28 characters long with its newline, so substr leaves the
    // other two. The time is 255 * 100 + 255 = 25755 and the feedback 255 - 15 = 240: printing
    // does not clamp, unlike loading into an editor.
    EXPECT_EQ(printed(delay(0, 0, 255, 255, 255)).substr(28),
              "    Edit 2&3 : Delay Time 25755msec (255:255)\n"
              "    Edit 4   : Normal Feedback 240 (240)\n");
}

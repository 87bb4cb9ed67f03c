// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/Multi.h"

#include "controls/NumEditLogic.h"

#include <algorithm>
#include <cstdio>

namespace klv::multi {

namespace {

// 0 chorus, 1 flanger, per connection 1..11.
constexpr bool kFlangerFlags[kConnections] = {false, true, false, true, false, true,
                                              false, true, false, true, false};

// One print line: its text for a chorus and for a flanger connection (the
// same when the line does not depend on it), and the printed value, byte +
// add or, over two bytes, byte * 100 + low byte.
struct PrintLine {
    // Must be set on each line: print takes this text whenever flanger is null, even for a flanger
    // connection.
    const char* chorus;
    const char* flanger;
    // Index of the byte in the patch; for a two-byte value it is the high one.
    int byte;
    // Turns a stored byte that counts from 0 into the shown number that counts from 1. Not applied
    // when lowByte is set.
    int add = 0;
    // -1 marks a value held in one byte, so an index of 0 or more is what selects the two-byte
    // form.
    int lowByte = -1;
};

// clang-format off
const PrintLine kPrintLines[] = {
    {"    Edit 1  : Connection %2u\n", nullptr, kConnectionByte, 1},
    {"    Edit 2  : Chorus Mix  %2u\n", "    Edit 2  : Flanger Mix  %2u\n", kModMixByte},
    {"    Edit 3  : Delay  Mix  %2u\n", nullptr, kDelayMixByte},
    {"    Edit 4  : Reverb Mix  %2u\n", nullptr, kReverbMixByte},
    {"    Parm M1 : Chorus Depth     %2u\n", "    Parm M1 : Flanger Depth     %2u\n", kDepthByte, 1},
    {"    Parm M2 : Chorus Rate      %2u\n", "    Parm M2 : Flanger Rate      %2u\n", kRateByte, 1},
    {"    Parm M3 : Chorus Feedback  %2u\n", "    Parm M3 : Flanger Feedback  %2u\n", kModFeedbackByte},
    {"    Parm M4 : Chorus Pre Delay %2u\n", "    Parm M4 : Flanger Pre Delay %2u\n", kModPreDelayByte, 1},
    {"    Parm D1 : Delay Time     %3umsec\n", nullptr, kDelayTimeByte, 0, kDelayTimeLowByte},
    {"    Parm D2 : Delay Feedback %2u\n", nullptr, kDelayFeedbackByte},
    {"    Parm D1 : Reverb Time       %2u\n", nullptr, kReverbTimeByte, 1},
    {"    Parm D2 : Reverb Tone       %2u\n", nullptr, kReverbToneByte, 1},
    // The text list prints the pre-delay byte + 1, where the editor shows it doubled.
    {"    Parm D2 : Reverb Pre Delay %3u\n", nullptr, kReverbPreDelayByte, 1},
};
// clang-format on

const editor::ValueText kPreDelayText = {
    .show = &preDelayText,
    .parse = &preDelayValue,
};

} // namespace

// Bytes 0..10 pass unchanged and larger ones become 10, so the result can index an array of
// kConnections entries without a further check.
int connectionIndex(int connectionByte) { return std::clamp(connectionByte, 0, kConnections - 1); }

// The byte counts from 0 while connections count from 1: byte 1 is connection 2, a flanger. A byte
// of 200 is clamped to 10, connection 11, a chorus.
bool isFlanger(int connectionByte) { return kFlangerFlags[connectionIndex(connectionByte)]; }

const editor::Defaults& defaults() {
    // There are fifteen values, as many as the bytes from kConnectionByte (3) to
    // kReverbPreDelayByte (17). Taken in that order, the delay time pair is 3 and 20, which reads
    // as 3 * 100 + 20 = 320 ms.
    static const editor::Defaults d{.mix = 50, .params = {0, 50, 30, 50, 0, 19, 7, 12, 4, 3, 20, 14, 8, 9, 7}};
    return d;
}

// Ranges are in shown units, after the offset: the connection field's 1..11 stands for bytes
// 0..10. The delay time is the one field over two bytes, joined with radix 100 as in print, so the
// two places must agree. The reverb pre-delay's 0..99 is the stored range; its text doubles that
// to 0..198.
const std::vector<editor::ParamDesc>& params() {
    // clang-format off
    static const std::vector<editor::ParamDesc> table = {
        {.name = "ConeEdit", .byte = kConnectionByte, .offset = 1, .min = 1, .max = kConnections,
         .x = 99, .y = 27, .w = 22, .h = 20},
        {.name = "MMixEdit", .byte = kModMixByte, .min = 0, .max = kMixSteps, .x = 285, .y = 11, .w = 28, .h = 20},
        {.name = "DMixEdit", .byte = kDelayMixByte, .min = 0, .max = kMixSteps, .x = 285, .y = 51, .w = 28, .h = 20},
        {.name = "RMixEdit", .byte = kReverbMixByte, .min = 0, .max = kMixSteps, .x = 285, .y = 89, .w = 28, .h = 20},
        {.name = "PdEdit", .byte = kModPreDelayByte, .offset = 1, .min = 1, .max = 30,
         .x = 97, .y = 56, .w = 22, .h = 20, .ext = true},
        {.name = "MfbEdit", .byte = kModFeedbackByte, .min = 0, .max = 30, .x = 97, .y = 94, .w = 22, .h = 20,
         .ext = true},
        {.name = "DpEdit", .byte = kDepthByte, .offset = 1, .min = 1, .max = 30, .x = 71, .y = 152, .w = 22, .h = 20,
         .ext = true},
        {.name = "RateEdit", .byte = kRateByte, .offset = 1, .min = 1, .max = 50, .x = 143, .y = 152, .w = 22,
         .h = 20, .ext = true},
        {.name = "DtEdit", .byte = kDelayTimeByte, .min = 1, .max = 600, .x = 300, .y = 56, .w = 34, .h = 20,
         .lowByte = kDelayTimeLowByte, .radix = 100, .ext = true},
        {.name = "FbEdit", .byte = kDelayFeedbackByte, .min = 0, .max = 30, .x = 331, .y = 152, .w = 22, .h = 20,
         .ext = true},
        {.name = "ToneEdit", .byte = kReverbToneByte, .offset = 1, .min = 1, .max = 10, .x = 511, .y = 56, .w = 22,
         .h = 20, .ext = true},
        {.name = "RpdEdit", .byte = kReverbPreDelayByte, .min = 0, .max = 99, .x = 511, .y = 94, .w = 28, .h = 20,
         .text = &kPreDelayText, .ext = true},
        {.name = "RevtEdit", .byte = kReverbTimeByte, .offset = 1, .min = 1, .max = 30, .x = 537, .y = 152, .w = 22,
         .h = 20, .ext = true},
    };
    // clang-format on
    return table;
}

// Walks kPrintLines in table order, so the order of the output is the order of the table. Values
// are printed as stored, without a clamp; only the choice between chorus and flanger wording goes
// through the clamped connection.
void print(std::ostream& out, const PatchData& patch) {
    const bool flanger = isFlanger(patch[kConnectionByte]);
    // Holds the longest table line with its number filled in; snprintf would cut a longer one
    // short and lose its newline.
    char line[64];
    for (const PrintLine& l : kPrintLines) {
        const int byte = patch[static_cast<std::size_t>(l.byte)];
        // With bytes 3 and 20 the delay time gives 3 * 100 + 20 = 320; a depth byte of 19 with add
        // 1 gives 20.
        const int value = l.lowByte >= 0 ? byte * 100 + patch[static_cast<std::size_t>(l.lowByte)] : byte + l.add;
        // The table's formats use %u, so the int has to be passed as unsigned. A new line needs
        // exactly one such conversion.
        std::snprintf(line, sizeof line, flanger && l.flanger ? l.flanger : l.chorus, unsigned(value));
        out << line;
    }
}

// A stored 7 is shown as "14", so the text is always an even number.
std::string preDelayText(int v) { return std::to_string(v * 2); }

// Halves as a whole number before the conversion to double, so an odd entry rounds down: "15" is
// stored as 7 and then shows as 14.
double preDelayValue(const std::string& text) { return double(numedit::parseDecimal(text) / 2); }

} // namespace klv::multi

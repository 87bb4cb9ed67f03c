// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/Peq.h"

#include "effects/CFormat.h"
#include "effects/EqText.h"
#include "effects/FrequencyTable.h"

#include <algorithm>
#include <cstdio>

namespace klv::peq {

namespace {

using editor::ParamDesc;

// The extended panel's columns, one per band, under the selectors.
constexpr int kColumn0 = 129, kColumnStep = 55;
// The rows are 23 pixels apart and the fields 20 high, which leaves 3 between them.
constexpr int kFreqRow = 163, kGainRow = 186, kQRow = 209;

// Bands 0..4 start at x 129, 184, 239, 294 and 349. The selectors and the fields below them both
// use this, so they stay aligned.
int column(int band) { return kColumn0 + band * kColumnStep; }

// Here min and max are indexes into the frequency table, not hertz, and offset is added to the
// stored byte to get the index. Only the high band has an offset, kHighFBase, so its byte 0 stands
// for that entry.
ParamDesc freqEdit(const char* name, int byte, int band, int offset, int min, int max) {
    return {.name = name, .byte = byte, .offset = offset, .min = min, .max = max,
            .x = column(band) + 1, .y = kFreqRow, .w = 40, .h = 20, .text = &eq::kFrequencyText, .ext = true};
}

// Bytes 0..24 show as -12..+12, so 12 is 0 dB.
ParamDesc wholeDbEdit(const char* name, int byte, int band) {
    return {.name = name, .byte = byte, .offset = -12, .min = -12, .max = 12, .format = "%+3d",
            .x = column(band) + 1, .y = kGainRow, .w = 40, .h = 20, .ext = true};
}

// Takes a position instead of a band because the EQ level field, which uses it too, lies outside
// the band columns.
ParamDesc halfDbEdit(const char* name, int byte, int x, int y) {
    return {.name = name, .byte = byte, .max = 48, .x = x, .y = y, .w = 40, .h = 20, .text = &eq::kHalfDbText,
            .ext = true};
}

// Narrower than the fields above, 28 against 40, and so set 6 further right to share their centre
// line.
ParamDesc qEdit(const char* name, int byte, int band) {
    return {.name = name, .byte = byte, .max = 98, .x = column(band) + 7, .y = kQRow, .w = 28, .h = 20,
            .text = &eq::kQText, .ext = true};
}

// For the graph: byte 24 is 0 dB, 30 is +3 dB, and anything above 48 stays at +12 dB.
double halfDb(int byte) { return (std::min(byte, 48) - 24) * 0.5; }
// Byte 13 gives 1.4 and the top byte 98 gives 9.9. The added 1 makes the smallest value 0.1, so a
// peak band never gets a Q of 0.
double tenths(int byte) { return (std::min(byte, 98) + 1) * 0.1; }

} // namespace

const editor::Defaults& defaults() {
    static const editor::Defaults d = [] {
        editor::Defaults v;
        v.mix = 99;
        const std::array<std::uint8_t, 15> head = {10, 12, 12, 12, 28, 53, 24, 13, 65, 13, 77, 24, 13, 0, 24};
        // Writes the front of params only, so params must have room for the fifteen values of
        // head.
        std::copy(head.begin(), head.end(), v.params.begin());
        return v;
    }();
    return d;
}

const std::vector<ParamDesc>& params() {
    static const std::vector<ParamDesc> table = [] {
        // Starts from a copy of the shared panel's fields, so those come first and the extended
        // panel's are appended after them.
        std::vector<ParamDesc> t = atteq::params();
        const std::vector<ParamDesc> ext = {
            freqEdit("LoF", kLowF, 0, 0, 0, 97),
            freqEdit("LoMF", kLoMidF, 1, 0, 0, 121),
            freqEdit("MidF", kMidF, 2, 0, 0, 121),
            freqEdit("HiMF", kHiMidF, 3, 0, 0, 121),
            freqEdit("HiF", kHighF, 4, kHighFBase, kHighFBase, 121),
            wholeDbEdit("Lo2Edit", kLowG, 0),
            halfDbEdit("LoMEdit", kLoMidG, column(1) + 1, kGainRow),
            wholeDbEdit("Mid2Edit", kMidG, 2),
            halfDbEdit("HiMEdit", kHiMidG, column(3) + 1, kGainRow),
            wholeDbEdit("Hi2Edit", kHighG, 4),
            qEdit("LoMQ", kLoMidQ, 1),
            qEdit("MidQ", kMidQ, 2),
            qEdit("HiMQ", kHiMidQ, 3),
            halfDbEdit("EqLEdit", kEqLevel, 417, 13),
        };
        t.insert(t.end(), ext.begin(), ext.end());
        return t;
    }();
    return table;
}

// The array index is the band number used by bandOf and selector: low, low-mid, mid, high-mid,
// high. Stored values are clamped on the way in, so a patch with bytes out of range still gives a
// curve within the limits of the fields.
std::array<eq::Band, kBands> bands(const PatchData& p) {
    using eq::BandKind;
    auto f = [](int index) { return double(eq::frequency(index)); }; // clamped to the table
    // The low, mid and high bands store whole decibels: 0..24 for -12..+12, with larger bytes held
    // at +12. The two bands between them use half-decibel steps through halfDb instead.
    auto gain = [&](int byte) { return double(std::min<int>(p[static_cast<std::size_t>(byte)], 24) - 12); };
    return {{
        {.kind = BandKind::LowShelf, .f0 = f(p[kLowF]), .gain = gain(kLowG)},
        {.kind = BandKind::Peak, .f0 = f(p[kLoMidF]), .gain = halfDb(p[kLoMidG]), .q = tenths(p[kLoMidQ])},
        {.kind = BandKind::Peak, .f0 = f(p[kMidF]), .gain = gain(kMidG), .q = tenths(p[kMidQ])},
        {.kind = BandKind::Peak, .f0 = f(p[kHiMidF]), .gain = halfDb(p[kHiMidG]), .q = tenths(p[kHiMidQ])},
        {.kind = BandKind::HighShelf, .f0 = f(std::min<int>(p[kHighF], 64) + kHighFBase), .gain = gain(kHighG)},
    }};
}

// Maps a byte to the band it belongs to, or -1 for one that belongs to no band, such as the EQ
// level. Callers have to check for -1 before using the result as an index.
int bandOf(int byte) {
    switch (byte) {
    case kLowG: case kLowF: return 0;
    case kLoMidF: case kLoMidG: case kLoMidQ: return 1;
    case kMidG: case kMidF: case kMidQ: return 2;
    case kHiMidF: case kHiMidG: case kHiMidQ: return 3;
    case kHighG: case kHighF: return 4;
    default: return -1;
    }
}

// Picks the band to select after a load from the changed bytes, as ranked by kLoadOrder, and keeps
// the present selection when none of them counts. Each byte in that list has a case in bandOf; one
// added without a case would make the selection -1.
int bandAfterLoad(const std::vector<int>& changed, int selected) {
    static constexpr int kLoadOrder[] = {kMidG,  kLowG,   kHighG, kLoMidG, kHiMidG, kLowF,  kLoMidF,
                                         kMidF,  kHiMidF, kHighF, kLoMidQ, kMidQ,   kHiMidQ};
    const int byte = editor::lastChanged(kLoadOrder, changed);
    return byte >= 0 ? bandOf(byte) : selected;
}

// Has the x of the band's column; the fields below are inset from it.
atteq::Place selector(int band) { return {column(band), 141, 43, 20}; }

// Picks one of four pictures: 0 plain, 1 pressed, 2 selected, 3 both. Note that selected counts
// bands from 0 but pressed from 1, so that 0 can mean no button: band 2 with selected 2 and
// pressed 3 gives 3.
int selectorImage(int band, int selected, int pressed) {
    return (band == selected ? 2 : 0) + (pressed == band + 1 ? 1 : 0);
}

// The shared lines go out first and the numbered ones from Parm 5 on follow, so the order of the
// calls is the order of the text.
void print(std::ostream& out, const PatchData& p) {
    atteq::print(out, p, {"Mid G      ", "Low G      ", "High G     "});
    char line[96];
    // The format must hold exactly one %u conversion, as the table entry is passed as unsigned.
    auto hz = [&](const char* format, int index) {
        std::snprintf(line, sizeof line, format, unsigned(eq::frequency(index)));
        out << line;
    };
    auto real = [&](const char* format, double v) { cPrint(out, format, v); };
    // Frequencies are table entries, their indexes clamped to the table as
    // the graph clamps them; the other values print as stored.
    hz("    Parm 5  : Low F      %5uHz\n", p[kLowF]);
    hz("    Parm 6  : Low-Mid F  %5uHz\n", p[kLoMidF]);
    // Same scale as halfDb but without its clamp: a stored 60 prints as +18.0dB, while the graph
    // stops at +12.
    real("    Parm 7  : Low-Mid G  %+5.1fdB\n", (p[kLoMidG] - 24) * 0.5);
    real("    Parm 8  : Low-Mid Q  %3.1f\n", (p[kLoMidQ] + 1) * 0.1);
    hz("    Parm 9  : Mid F      %5uHz\n", p[kMidF]);
    real("    Parm 10 : Mid Q      %3.1f\n", (p[kMidQ] + 1) * 0.1);
    hz("    Parm 11 : High-Mid F %5uHz\n", p[kHiMidF]);
    real("    Parm 12 : High-Mid G %+5.1fdB\n", (p[kHiMidG] - 24) * 0.5);
    real("    Parm 13 : High-Mid Q %3.1f\n", (p[kHiMidQ] + 1) * 0.1);
    // Clamped and offset exactly as in bands, so the printed frequency is the one the graph uses;
    // change both together.
    hz("    Parm 14 : High F     %5uHz\n", std::min<int>(p[kHighF], 64) + kHighFBase);
    // The level is printed as its raw byte, so 0 dB appears as 24, unlike the gains above.
    std::snprintf(line, sizeof line, "    Parm 15 : EQ Level %2u\n", unsigned(p[kEqLevel]));
    out << line;
}

} // namespace klv::peq

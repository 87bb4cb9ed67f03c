// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/CFin.h"

#include "controls/NumEditLogic.h"
#include "effects/CFormat.h"
#include "effects/EqText.h"
#include "effects/FrequencyTable.h"

#include <algorithm>
#include <cmath>

namespace klv::cfin {

namespace {

using editor::ControlKind;
using editor::ParamDesc;

// Turns the patch bytes of one effect into edit descriptors, display text, graph geometry and a
// printed list, and turns typed text back into values. The static table from params() ties each
// byte to its edit, and the ValueText pairs convert between value and text where a plain number
// will not do. The graph functions take the patch afresh on each call and hold no state, and print
// works from the same bytes. Crossover bytes count table steps, so the high one needs its shift
// added wherever it becomes a frequency.
const std::array<double, kXoverCount> kXovers = {
    20,  25,   31.5, 40,   50,   63,   80,   100,  125,  160,  200,  250,   315,   400,   500,  630,
    800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};

// From index 0, advance while `hz` is at least the mean of entry i + shift
// and the next one, up to 26 (NaN stays at 0).
int xoverIndex(double hz, int shift) {
    // Without a shift, 50 Hz passes the means 22.5, 28.25, 35.75 and 45 and stops at 56.5, giving
    // index 4. With a shift of 3 the search starts at 40 Hz and the same number gives 1. A number
    // exactly on a mean goes to the higher entry.
    int i = 0;
    while (i < kLastXoverByte && hz >= (crossover(i + shift) + crossover(i + shift + 1)) / 2)
        ++i;
    return i;
}

// Half decibels counted down from 0: the number x 2 truncated, -50..0, + 50.
int halfDbDown(double number) {
    // -3.7 doubles to -7.4, is cut to -7 and becomes 43, which reads back as -3.5 dB. Positive
    // numbers end at 50, which is 0 dB, and those below -25 end at 0.
    const double halves = std::trunc(number * 2.0);
    return static_cast<int>(std::clamp(halves, -50.0, 0.0)) + 50; // NaN fails both tests and stays
}

// `zero` is the stored value that means 0 dB: 30 with a zero of 24 gives +3.0, and 0 with a zero
// of 50 gives -25.0.
double halfDb(int v, int zero) {
    return (v - zero) * 0.5;
}

// Columns of the extended panel: the compressor's three bands (each row's
// lefts as the panel has them), the equalizer's four.
constexpr int kThresholdLeft[3] = {338, 436, 535};
constexpr int kRatioLeft[3] = {339, 437, 535};
constexpr int kTimeLeft[3] = {339, 436, 536}; // attack and release
constexpr int kEqColumn[kEqBands] = {70, 120, 170, 220};

// `min` and `max` bound the shown value, which is the byte plus `offset`: an offset of 1 with
// 1..13 stores 0..12.
ParamDesc numEdit(const char* name, int byte, int offset, int min, int max, int x, int y, int w = 22) {
    return {.name = name,
            .byte = byte,
            .offset = offset,
            .min = min,
            .max = max,
            .x = x,
            .y = y,
            .w = w,
            .h = 20,
            .ext = true};
}

// The row keeps the address of `text`, so pass an object that outlives the static table, such as
// kMixText, and not a temporary.
ParamDesc textEdit(const char* name, int byte, int max, const editor::ValueText& text, int x, int y,
                   int w = 40, bool ext = true) {
    return {
        .name = name, .byte = byte, .max = max, .x = x, .y = y, .w = w, .h = 20, .text = &text, .ext = ext};
}

} // namespace

const std::array<double, kXoverCount>& crossoverTable() {
    return kXovers;
}

double crossover(int index) {
    // Clamping before the cast makes a negative index give 20 Hz instead of wrapping to a huge
    // one. The highest crossover byte plus the shift is 26 + 3 = 29, or 16000 Hz.
    return kXovers[static_cast<std::size_t>(std::clamp(index, 0, kXoverCount - 1))];
}

int lowXoverValue(const std::string& text) {
    return xoverIndex(numedit::parseRealPrefix(text), 0);
}
int highXoverValue(const std::string& text) {
    return xoverIndex(numedit::parseRealPrefix(text), kHighXoverShift);
}

std::string xoverText(double hz) {
    return cFormat("%g", hz);
}

std::string mixText(int v) {
    // Byte 0 would compute to -25.0 but means off, so the lowest level shown as a number is -24.5,
    // for 1.
    return v == 0 ? std::string("-infi") : cFormat("%+5.1f", halfDb(v, 50));
}

int mixValue(const std::string& text) {
    // One letter is enough to make the text non-numeric, so "-infi" goes back to 0 and survives
    // being shown and parsed again. 1e1 also gives 0, because of its e.
    const bool numeric = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '+' || c == '.';
    });
    return numeric ? halfDbDown(numedit::parseRealPrefix(text)) : 0;
}

// Takes the shown value and not the byte: threshold byte 20 arrives as 30 and reads -10.0.
std::string thresholdText(int v) {
    return cFormat("%+5.1f", halfDb(v, 50));
}

int thresholdValue(const std::string& text) {
    return halfDbDown(numedit::parseRealPrefix(text));
}

const editor::ValueText kMixText = {
    .show = &mixText,
    .parse = [](const std::string& t) { return double(mixValue(t)); },
};
const editor::ValueText kLowXoverText = {
    .show = [](int v) { return xoverText(crossover(v)); },
    .parse = [](const std::string& t) { return double(lowXoverValue(t)); },
};
// Showing and parsing must use the same shift. Byte 13 shows entry 16, which is 800, and typing
// 800 gives 13 again.
const editor::ValueText kHighXoverText = {
    .show = [](int v) { return xoverText(crossover(v + kHighXoverShift)); },
    .parse = [](const std::string& t) { return double(highXoverValue(t)); },
};
const editor::ValueText kThresholdText = {
    .show = &thresholdText,
    .parse = [](const std::string& t) { return double(thresholdValue(t)); },
};

const editor::Defaults& defaults() {
    static const editor::Defaults d = [] {
        editor::Defaults x;
        x.mix = 99;
        // Pairs of patch byte and stored value. The attack, release, threshold and side-chain
        // bytes are not listed, so they keep what a new editor::Defaults holds.
        const std::pair<int, int> values[] = {
            {kAtt, 10},       {kLowMix, 50},  {kMidMix, 50},    {kHighMix, 50},   {kLowXover, 12},
            {kHighXover, 13}, {kRatio, 15},   {kRatio + 1, 15}, {kRatio + 2, 15}, {kCompLevel, 24},
            {kCompOn, 1},     {kLowF, 28},    {kLowG, 24},      {kLoMidF, 53},    {kLoMidG, 24},
            {kLoMidQ, 13},    {kHiMidF, 81},  {kHiMidG, 24},    {kHiMidQ, 13},    {kHighF, 64},
            {kHighG, 24},     {kEqLevel, 24}, {kEqOn, 1},
        };
        // The params array starts at byte 3, so byte 4 goes into element 1.
        for (const auto& [byte, value] : values)
            x.params[static_cast<std::size_t>(byte - 3)] = static_cast<std::uint8_t>(value);
        return x;
    }();
    return d;
}

// The table is built on the first call and then shared, so references into it stay valid between
// calls.
const std::vector<editor::ParamDesc>& params() {
    // clang-format off
    static const std::vector<ParamDesc> table = [] {
        std::vector<ParamDesc> t = {
            {.name = "AttEdit", .byte = kAtt, .offset = -10, .min = -10, .max = 0,
             .x = 106, .y = 25, .w = 28, .h = 20},
            textEdit("LoEdit", kLowMix, kMaxMix, kMixText, 60, 58, 40, false),
            textEdit("MidEdit", kMidMix, kMaxMix, kMixText, 157, 58, 40, false),
            textEdit("HiEdit", kHighMix, kMaxMix, kMixText, 255, 58, 40, false),
            textEdit("LxEdit", kLowXover, kLastXoverByte, kLowXoverText, 370, 34),
            textEdit("HxEdit", kHighXover, kLastXoverByte, kHighXoverText, 515, 34),
        };
        const char* const ratio[] = {"RaLEdit", "RaMEdit", "RaHEdit"};
        const char* const attack[] = {"AtLEdit", "AtMEdit", "AtHEdit"};
        const char* const release[] = {"RtLEdit", "RtMEdit", "RtHEdit"};
        const char* const threshold[] = {"ThLEdit", "ThMEdit", "ThHEdit"};
        for (int b = 0; b < 3; ++b) {
            const int lastTime = b == 0 ? 13 : 16; // the low band's times are shorter
            ParamDesc th = textEdit(threshold[b], kThreshold + b, kMaxThreshold, kThresholdText, kThresholdLeft[b], 132);
            // The minus sign and the offset of 50 make the edit show 50 - byte: byte 0 reads +0.0
            // and byte 50 reads -25.0.
            th.sign = -1;
            th.offset = kMaxThreshold;
            t.push_back(th);
            t.push_back(numEdit(ratio[b], kRatio + b, 0, 0, 15, kRatioLeft[b], 156));
            t.push_back(numEdit(attack[b], kAttack + b, 1, 1, lastTime, kTimeLeft[b], 182));
            t.push_back(numEdit(release[b], kRelease + b, 1, 1, lastTime, kTimeLeft[b], 208));
        }
        const std::vector<ParamDesc> rest = {
            numEdit("ScdEdit", kSideChain, 0, 0, 9, 425, 232),
            textEdit("CpLEdit", kCompLevel, 48, eq::kHalfDbText, 510, 10),
            {.name = "CpCheck", .byte = kCompOn, .kind = ControlKind::Check, .max = 1,
             .x = 592, .y = 14, .w = 16, .h = 16, .ext = true},
            textEdit("LoF", kLowF, 97, eq::kFrequencyText, kEqColumn[0], 156, 43),
            textEdit("LoMF", kLoMidF, 121, eq::kFrequencyText, kEqColumn[1], 156, 43),
            textEdit("HiMF", kHiMidF, 121, eq::kFrequencyText, kEqColumn[2], 156, 43),
            {.name = "HiF", .byte = kHighF, .offset = kHighFBase, .min = kHighFBase,
             .max = eq::kLastFrequency,
             .x = kEqColumn[3], .y = 156, .w = 43, .h = 20, .text = &eq::kFrequencyText, .ext = true},
            textEdit("Lo2Edit", kLowG, 48, eq::kHalfDbText, kEqColumn[0], 182, 43),
            textEdit("LoMEdit", kLoMidG, 48, eq::kHalfDbText, kEqColumn[1], 182, 43),
            textEdit("HiMEdit", kHiMidG, 48, eq::kHalfDbText, kEqColumn[2], 182, 43),
            textEdit("Hi2Edit", kHighG, 48, eq::kHalfDbText, kEqColumn[3], 182, 43),
            textEdit("LoMQ", kLoMidQ, 98, eq::kQText, kEqColumn[1] + 7, 208, 28),
            textEdit("HiMQ", kHiMidQ, 98, eq::kQText, kEqColumn[2] + 7, 208, 28),
            textEdit("EqLEdit", kEqLevel, 24, eq::kHalfDbText, 164, 10),
            {.name = "EqCheck", .byte = kEqOn, .kind = ControlKind::Check, .max = 1,
             .x = 249, .y = 14, .w = 16, .h = 16, .ext = true},
        };
        t.insert(t.end(), rest.begin(), rest.end());
        return t;
    }();
    // clang-format on
    return table;
}

graph::FinalBands bands(const PatchData& patch, int W, int H) {
    // A width of 297 gives units of 8 pixels, so the default bytes 12 and 13 put the crossovers at
    // 14 x 8 = 112 and 20 x 8 = 160. Equal bytes still leave five units between them.
    const int u = W / 34;
    const int x1 = (std::min<int>(patch[kLowXover], kLastXoverByte) + 2) * u;
    const int x2 = (std::min<int>(patch[kHighXover], kLastXoverByte) + 7) * u;
    return graph::finalBands(x1, x2, u, {patch[kLowMix], patch[kMidMix], patch[kHighMix]}, 5, W, H);
}

ThresholdGraph thresholdGraph(const PatchData& patch, int band, int W, int H) {
    // Without the clamp, band 3 would read the side-chain byte as its threshold and an attack byte
    // as its ratio.
    const int b = std::clamp(band, 0, 2);
    const int t = std::min<int>(patch[static_cast<std::size_t>(kThreshold + b)], kMaxThreshold);
    const int r = patch[static_cast<std::size_t>(kRatio + b)];
    // The knee slides down the diagonal as the threshold byte grows. On an 87 x 48 graph, t = 20
    // gives k = 30 and xk = 55, so the level line is at y = 18. Dividing by 55 while t stops at 50
    // keeps the knee out of the lower left corner.
    const int k = H * (55 - t) / 55;
    const int xk = W * (55 - t) / 55;
    // Past the knee the curve climbs the height that is left, divided by the stored ratio plus 1.
    // In the example above, ratio 3 gives 18 / 4 = 4 and the curve ends at y = 14, while ratio 0
    // climbs all the way to the top.
    const int n = std::min(r + 1, 16);
    const int rise = n == 16 ? 0 : (H - k) / n; // ratio 15 limits: flat above the knee
    ThresholdGraph g;
    g.level = H - k;
    g.curve = {{0, double(H)}, {double(xk), double(H - k)}, {double(W), double(H - k - rise)}};
    return g;
}

std::array<eq::Band, kEqBands> eqBands(const PatchData& p) {
    using eq::BandKind;
    auto f = [](int index) { return double(eq::frequency(index)); }; // clamped to the table
    // Stored 0..48 becomes -12..+12 dB, and larger bytes are held at +12.
    auto gain = [&p](int byte) { return (std::min<int>(p[static_cast<std::size_t>(byte)], 48) - 24) * 0.5; };
    // Stored 13 becomes a Q of 1.4; the range is 0.1 to 9.9.
    auto q = [&p](int byte) { return (std::min<int>(p[static_cast<std::size_t>(byte)], 98) + 1) * 0.1; };
    // The position in this array is the band number that eqBandOf returns, so the two must be
    // changed together.
    return {{
        {.kind = BandKind::LowShelf, .f0 = f(p[kLowF]), .gain = gain(kLowG)},
        {.kind = BandKind::Peak, .f0 = f(p[kLoMidF]), .gain = gain(kLoMidG), .q = q(kLoMidQ)},
        {.kind = BandKind::Peak, .f0 = f(p[kHiMidF]), .gain = gain(kHiMidG), .q = q(kHiMidQ)},
        {.kind = BandKind::HighShelf,
         .f0 = f(std::min<int>(p[kHighF], 64) + kHighFBase),
         .gain = gain(kHighG)},
    }};
}

int eqBandOf(int byte) {
    switch (byte) {
    case kLowF:
    case kLowG:
        return 0;
    case kLoMidF:
    case kLoMidG:
    case kLoMidQ:
        return 1;
    case kHiMidF:
    case kHiMidG:
    case kHiMidQ:
        return 2;
    case kHighF:
    case kHighG:
        return 3;
    // The equalizer's level and on switch belong to no single band, so they end here along with
    // the bytes outside the equalizer.
    default:
        return -1;
    }
}

void print(std::ostream& out, const PatchData& p) {
    // Gives bytes as unsigned to suit the %u conversions. Where a result can be negative, cast to
    // int before subtracting.
    auto u = [&p](int byte) { return unsigned(p[static_cast<std::size_t>(byte)]); };
    auto put = [&](const char* format, auto... args) { cPrint(out, format, args...); };
    // Stored 3 prints as -7dB ( 4). Without the cast, 3 - 10 would wrap around in unsigned
    // arithmetic.
    put("    Edit 1  : Input Attenuate %+3ddB (%2u)\n", int(u(kAtt)) - 10, u(kAtt) + 1);
    struct Mix {
        int byte;
        const char* format;
        const char* off;
    };
    static constexpr Mix kMixes[] = {
        {kLowMix, "    Edit 2  : Low Mix %+5.1fdB (%2u)\n", "    Edit 2  : Low Mix -infi ( 0)\n"},
        {kMidMix, "    Edit 3  : Mid Mix %+5.1fdB (%2u)\n", "    Edit 3  : Mid Mix -infi ( 0)\n"},
        {kHighMix, "    Edit 4  : High Mix %+5.1fdB (%2u)\n", "    Edit 4  : High Mix -infi ( 0)\n"},
    };
    // Byte 0 has its own text because it means off. Other bytes print the level and the raw byte:
    // 30 gives -10.0dB (30).
    for (const Mix& m : kMixes) {
        if (u(m.byte) == 0)
            out << m.off;
        else
            put(m.format, halfDb(int(u(m.byte)), 50), u(m.byte));
    }
    put("    Par 5  : Low Xover %+5.1f (%2u)\n", crossover(int(u(kLowXover))), u(kLowXover));
    // The high crossover is never listed below the low one's byte plus the shift: with low 15 and
    // high 10 the index is 18, or 1250 Hz.
    put("    Par 6  :  High Xover %+5.1f\n",
        crossover(int(std::max(u(kLowXover), u(kHighXover))) + kHighXoverShift));
    // `first` is the low band's byte, with mid and high in the two bytes after it. `add` is what
    // the stored number lacks to match the editor: 1 for the times, 0 for the ratios.
    struct ByBand {
        int first;
        int add;
        const char* formats[3];
    };
    static constexpr ByBand kBandLines[] = {
        {kRatio,
         0,
         {"    Par 7  : Low  Ratio  %2u\n", "    Par 8  : Mid  Ratio  %2u\n",
          "    Par 9  : High Ratio  %2u\n"}},
        {kAttack,
         1,
         {"    Par 10 : Low  Attack Time  %2u\n", "    Par 11 : Mid  Attack Time  %2u\n",
          "    Par 12 : High Attack Time  %2u\n"}},
        {kRelease,
         1,
         {"    Par 13 : Low  Release Time %2u\n", "    Par 14 : Mid  Release Time %2u\n",
          "    Par 15 : High Release Time %2u\n"}},
    };
    for (const ByBand& l : kBandLines)
        for (int b = 0; b < 3; ++b)
            put(l.formats[b], u(l.first + b) + unsigned(l.add));
    // The list counts the threshold from the other end than the editor does.
    const char* const thresholds[] = {"    Par 16 : Low  Threshold %+5.1fdB\n",
                                      "    Par 17 : Mid  Threshold %+5.1fdB\n",
                                      "    Par 18 : High Threshold %+5.1fdB\n"};
    // Byte 20 is listed as -15.0dB, though the edit shows -10.0 for it.
    for (int b = 0; b < 3; ++b)
        put(thresholds[b], halfDb(int(u(kThreshold + b)), 50));
    put("    Par 19 : Side Chain Delay  %2umsec\n", u(kSideChain));
    put("    Par 20 : Comp Level %+5.1fdB\n", halfDb(int(u(kCompLevel)), 24));
    out << (u(kCompOn) ? "    Par 21 : Comp On/Off On\n" : "    Par 21 : Comp On/Off Off\n");
    auto hz = [](int index) { return unsigned(eq::frequency(index)); };
    put("    Par 22 : EQ Low F %5u[Hz]\n", hz(int(u(kLowF))));
    put("    Par 23 : EQ Low G %+5.1fdB\n", halfDb(int(u(kLowG)), 24));
    put("    Par 24 : EQ Lo-Mid F %5u[Hz]\n", hz(int(u(kLoMidF))));
    put("    Par 25 : EQ Lo-Mid G %+5.1fdB\n", halfDb(int(u(kLoMidG)), 24));
    put("    Par 26 : EQ Lo-Mid Q %+5.1f\n", (u(kLoMidQ) + 1) * 0.1);
    put("    Par 27 : EQ Hi-Mid F %5u[Hz]\n", hz(int(u(kHiMidF))));
    put("    Par 28 : EQ Hi-Mid G %+5.1fdB\n", halfDb(int(u(kHiMidG)), 24));
    put("    Par 29 : EQ Hi-Mid Q %+5.1f\n", (u(kHiMidQ) + 1) * 0.1);
    // The byte counts from entry 57 of the frequency table, so stored 64 looks up entry 121.
    put("    Par 30 : EQ High F %5u[Hz]\n", hz(int(u(kHighF)) + kHighFBase));
    put("    Par 31 : EQ High G %+5.1fdB\n", halfDb(int(u(kHighG)), 24));
    // 24 is 0 dB and the top of this edit's range. Stored 12 prints -6.0dB, and bytes above 24
    // print as +0.0dB.
    if (u(kEqLevel) < 25)
        put("    Par 32 : EQ Level %+5.1fdB\n", halfDb(int(u(kEqLevel)), 24));
    else
        out << "    Par 32 : EQ Level +0.0dB\n";
    out << (u(kEqOn) ? "    Par 33 : EQ On/Off On\n" : "    Par 33 : EQ On/Off Off\n");
}

int eqBandAfterLoad(const std::vector<int>& changed, int selected) {
    // Each byte here has a band in eqBandOf, so keep the two in step when adding one. If bytes 24
    // and 30 changed, 30 comes later and band 2 is selected. A load that changes just the
    // equalizer's level or on switch finds nothing here and keeps `selected`.
    static constexpr int kLoadOrder[] = {kLowF,   kLowG,   kLoMidF, kLoMidG, kLoMidQ,
                                         kHiMidF, kHiMidG, kHiMidQ, kHighF,  kHighG};
    const int byte = editor::lastChanged(kLoadOrder, changed);
    return byte >= 0 ? eqBandOf(byte) : selected;
}

} // namespace klv::cfin

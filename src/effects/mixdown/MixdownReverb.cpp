// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/mixdown/MixdownReverb.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace klv::mixverb {

namespace {

// Holds the data and geometry behind the four reverb-based mixdown types, with no painting of its
// own. kVariants supplies what differs per type, and defaults() and params() turn it into tables
// that are built once and returned by reference. timeStep(), intensityLine() and wideMask() take
// plain sizes and bytes and return pixels or shapes for a form to use, while print() writes the
// patch bytes as text.
struct Variant {
    std::uint8_t character, time, mix, intensity; // the defaults
    int charaWidth;  // the character field is wider on POWER BOOST's panel
    int timeSteps;   // the time ramp's drag counts width / timeSteps pixels a step
};

// Indexed by the numeric value of Kind, so the rows must stay in the enum's order.
constexpr std::array<Variant, 4> kVariants = {{
    {3, 4, 31, 10, 33, 31}, // POWER BOOST
    {4, 7, 38, 8, 22, 31},  // WIDE IMAGE
    {5, 6, 30, 6, 22, 30},  // BOOST EQ
    {10, 9, 40, 7, 22, 31}, // VOCAL PRS.
}};

const Variant& variant(Kind kind) { return kVariants[static_cast<std::size_t>(kind)]; }

std::vector<editor::ParamDesc> table(Kind kind) {
    using editor::ParamDesc;
    return {
        {.name = "CharaEdit", .byte = kCharacterByte, .offset = 1, .min = 1, .max = 11, .x = 108, .y = 33,
         .w = variant(kind).charaWidth, .h = 20},
        {.name = "RevtEdit", .byte = kTimeByte, .offset = 1, .min = 1, .max = kMaxTime + 1, .x = 280, .y = 59,
         .w = 22, .h = 20},
        {.name = "MixEdit", .byte = kMixByte, .max = kMaxMix, .x = 285, .y = 12, .w = 22, .h = 20},
        {.name = "IntEdit", .byte = kIntensityByte, .max = kMaxIntensity, .x = 124, .y = 59, .w = 22, .h = 20},
    };
}

} // namespace

const editor::Defaults& defaults(Kind kind) {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // params[0] belongs to byte 3, hence the - 3: POWER BOOST's intensity, byte 6, puts 10 in
    // params[3].
    static const std::array<editor::Defaults, 4> blocks = [] {
        std::array<editor::Defaults, 4> b;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const Variant& v = kVariants[i];
            b[i].mix = 99;
            b[i].params[kCharacterByte - 3] = v.character;
            b[i].params[kTimeByte - 3] = v.time;
            b[i].params[kMixByte - 3] = v.mix;
            b[i].params[kIntensityByte - 3] = v.intensity;
        }
        return b;
    }();
    return blocks[static_cast<std::size_t>(kind)];
}

const std::vector<editor::ParamDesc>& params(Kind kind) {
    static const std::array<std::vector<editor::ParamDesc>, 4> tables = {
        table(Kind::PowerBoost), table(Kind::WideImage), table(Kind::BoostEq), table(Kind::VocalPrs)};
    return tables[static_cast<std::size_t>(kind)];
}

int timeStep(Kind kind, int W) { return graph::pixelStep(W, variant(kind).timeSteps); }

graph::Polyline intensityLine(Kind kind, int intensityByte, int W, int H) {
    const double m = H / 2;
    // Integer arithmetic, so the rise drops its fraction: with H 48, intensity 8 gives 24 * 8 / 15
    // = 12 and intensity 7 gives 11. The clamp keeps the curve between the top edge and the
    // middle.
    const double d = (H / 2) * std::clamp(intensityByte, 0, kMaxIntensity) / kMaxIntensity;
    const int s = W / 6;
    switch (kind) {
    case Kind::PowerBoost: return {{0, m - d}, {double(W / 4), m - d}, {double(W / 2), m}, {double(W), m}};
    case Kind::BoostEq:
        return {{0, m - d},       {double(s), m - d},     {double(2 * s), m},     {double(3 * s), m},
                {double(4 * s), m}, {double(5 * s), m - d}, {double(6 * s), m - d}};
    case Kind::VocalPrs:
        return {{0, m},               {double(s), m},     {double(2 * s), m - d}, {double(3 * s), m - d},
                {double(4 * s), m - d}, {double(5 * s), m}, {double(6 * s), m}};
    case Kind::WideImage: break;
    }
    return {};
}

std::vector<graph::Rect> wideMask(int intensityByte, int boxLeft, int W, int H) {
    struct Span {
        int upTo;        // the highest intensity of this span
        int first, last; // the kept panel columns
    };
    static constexpr Span kSpans[] = {{0, 79, 92}, {3, 71, 100}, {7, 60, 111}, {11, 45, 126}};
    const int v = std::clamp(intensityByte, 0, kMaxIntensity);
    // The spans are tried from narrow to wide and the first that reaches v wins, so kSpans must
    // stay sorted by upTo. Intensity 8 passes over 0, 3 and 7 and takes 45..126.
    for (const Span& s : kSpans) {
        if (v > s.upTo) continue;
        // Panel columns become box columns. With boxLeft 17 and W 141, 45..126 turns into first 28
        // and end 110, end being one past the last kept column.
        const int first = std::clamp(s.first - boxLeft, 0, W), end = std::clamp(s.last + 1 - boxLeft, 0, W);
        std::vector<graph::Rect> mask;
        if (first > 0) mask.push_back({0, 0, first, H});
        if (end < W) mask.push_back({end, 0, W, H});
        return mask;
    }
    return {}; // 12..15: the whole picture
}

void print(std::ostream& out, const PatchData& patch) {
    char line[160];
    // Character and time print one higher than stored, so a stored 3 prints as 4. The table has no
    // print formats, so the lines are spelled out here.
    std::snprintf(line, sizeof line, "    Edit 1  : Reverb Character %2u\n", unsigned(patch[kCharacterByte]) + 1);
    out << line;
    std::snprintf(line, sizeof line, "    Edit 2  : Reverb Time %2u\n", unsigned(patch[kTimeByte]) + 1);
    out << line;
    std::snprintf(line, sizeof line, "    Edit 3  : Reverb Mix  %2u\n", unsigned(patch[kMixByte]));
    out << line;
    std::snprintf(line, sizeof line, "    Edit 4  : Intensity %2u\n", unsigned(patch[kIntensityByte]));
    out << line;
}

} // namespace klv::mixverb

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/mixdown/Fin.h"

#include "effects/CFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace klv::fin {

namespace {

// Describes the final mixdown stage as data and turns a patch into a band graph and print lines. A
// character byte picks an entry from this table, whose two crossovers, scaled to the box by
// crossovers(), place the band limits; the three level bytes supply the heights. The entries stand
// in byte order, and each name carries the byte plus one, so moving an entry changes what stored
// patches mean.
const std::array<Character, kCharacters> kCharacters_ = {{
    {" 1.Drum Punch", "Adds punch to drum kit mix", "ドラムサウンドにパンチを加えます。", 13, 24},
    {" 2.Dance Mix", "Makes bass really grab the floor", "ダンスフロアを包み込むような低音を演出します。", 10, 24},
    {" 3.Pushy Pop", "Clarifies pop mixes with synth", "ポップナンバーをより強力にします。", 10, 23},
    {" 4.Rock Shape", "Pushes guitar oriented rock in your face", "頬を削ぎ落としたロックサウンドにします。", 13, 24},
    {" 5.MP3 Enhancer", "Enhances lossy compressed sound", "ハイファイではない音源も、明瞭なサウンドにします。", 13,
     24},
    {" 6.Vocal Boost", "Brings up vocals in the mix", "ボーカルを前に出します。", 16, 26},
    {" 7.Low End Comp", "Compresses only low end", "低域のみを圧縮します。", 12, 23},
    {" 8.Mid Range Comp", "Compresses only mid range", "中域のみを圧縮します。", 13, 26},
    {" 9.Hi End Comp", "Compresses only high end", "高域のみを圧縮します。", 10, 25},
    {"10.Walkie Talkie", "Strange mid range effect", "中域にクセを持たせたサウンドにします。", 23, 28},
    {"11.Maximum", "Maximum sound pressure", "全帯域を強く圧縮し、強烈な音圧感を出します。", 13, 24},
}};

} // namespace

// Names, help texts and crossovers are all looked up through here, so the clamp covers them
// together: byte 200 becomes index 10, and a negative index becomes 0.
const Character& character(int byte) {
    return kCharacters_[static_cast<std::size_t>(std::clamp(byte, 0, kCharacters - 1))];
}

const editor::Defaults& defaults() {
    static const editor::Defaults d = [] {
        editor::Defaults x;
        x.mix = 99;
        // The block starts at patch byte 3, hence the - 3. The levels 49, 48 and 45 print as -0.5,
        // -1.0 and -2.5 dB.
        x.params[kLowByte - 3] = 49;
        x.params[kMidByte - 3] = 48;
        x.params[kHighByte - 3] = 45;
        return x;
    }();
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    using editor::ControlKind;
    using editor::ParamDesc;
    static const std::vector<ParamDesc> table = {
        {.name = "CharaCombo", .byte = kCharacterByte, .kind = ControlKind::Combo, .max = kCharacters - 1,
         .x = 76, .y = 26, .w = 121, .h = 18},
        {.name = "LoEdit", .byte = kLowByte, .max = kMaxLevel, .x = 66, .y = 58, .w = 22, .h = 20},
        {.name = "MidEdit", .byte = kMidByte, .max = kMaxLevel, .x = 175, .y = 58, .w = 22, .h = 20},
        {.name = "HiEdit", .byte = kHighByte, .max = kMaxLevel, .x = 280, .y = 58, .w = 22, .h = 20},
    };
    return table;
}

Crossovers crossovers(int characterByte, int W) {
    const Character& c = character(characterByte);
    // Whole pixels per 34th: a width of 297 gives u = 8, so Dance Mix gets crossovers at 80 and
    // 192. The 25 pixels left over fall to the right of them. A width below 34 gives u = 0 and
    // puts both crossovers at 0.
    const int u = W / 34;
    return {c.lowCross * u, c.highCross * u, u};
}

graph::FinalBands bands(const PatchData& patch, int W, int H) {
    const Crossovers x = crossovers(patch[kCharacterByte], W);
    return graph::finalBands(x.x1, x.x2, x.u, {patch[kLowByte], patch[kMidByte], patch[kHighByte]}, 20, W, H);
}

void print(std::ostream& out, const PatchData& patch) {
    char line[160];
    std::snprintf(line, sizeof line, "    Edit 1  : Character %2u\n", unsigned(patch[kCharacterByte]) + 1);
    out << line;
    struct Level {
        int byte;
        const char* format;
        const char* off;
    };
    static constexpr Level kLevels[] = {
        {kLowByte, "    Edit 2  : Low Mix   %5.1f[dB] (%2u)\n", "    Edit 2  : Low Mix   -infi[dB] (0)\n"},
        {kMidByte, "    Edit 3  : Mid Mix   %5.1f[dB] (%2u)\n", "    Edit 3  : Mid Mix   -infi[dB] (0)\n"},
        {kHighByte, "    Edit 4  : High Mix  %5.1f[dB] (%2u)\n", "    Edit 4  : High Mix  -infi[dB] (0)\n"},
    };
    for (const Level& l : kLevels) {
        const unsigned v = patch[static_cast<std::size_t>(l.byte)];
        // Zero means the band is off, so it needs its own line; the formula below would print it
        // as -25.0 dB.
        if (v == 0) {
            out << l.off;
            continue;
        }
        // The cast to int comes before the subtraction because v is unsigned and v - 50 would wrap
        // for every level under 50. Level 45 gives -5 * 0.5 = -2.5 dB.
        cPrint(out, l.format, (int(v) - 50) * 0.5, v);
    }
}

} // namespace klv::fin

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/extra/Er.h"

#include "controls/NumEditLogic.h"
#include "effects/CFormat.h"
#include "effects/extra/AttEq.h"

#include <algorithm>
#include <cmath>

namespace klv::er {

namespace {

// The fields of the selected reflection on the extended panel.
constexpr atteq::Place kTime{147, 25, 40, 20}, kMix{262, 25, 34, 20}, kPan{352, 25, 34, 20};

// The text functions work on bytes, so the rows that use them give min and max as bytes too. These
// pairs need static lifetime, since the descriptors keep only their addresses.
const editor::ValueText kTimeText = {.show = &timeText, .parse = &timeValue};
const editor::ValueText kSignedText = {.show = &signedText, .parse = &signedValue};

// Raw patch bytes in the order they have in the patch: time, pan, mix.
struct Reflection {
    std::uint8_t time, pan, mix;
};
// The first entry reads as 10.0 ms, pan -100, mix -90. Pans alternate between the two extremes,
// and times need not rise from one reflection to the next.
constexpr Reflection kDefaultReflections[kReflections] = {
    {49, 0, 5},   {61, 100, 74}, {74, 0, 90}, {84, 100, 15}, {94, 0, 80},
    {104, 100, 25}, {35, 0, 70}, {44, 100, 35}, {49, 0, 60}, {54, 100, 45},
};

// Holds a stray index to an existing reflection, so the byte numbers made from it stay within 7 to
// 36: -1 is taken as 0, and 12 as 9.
int reflectionIndex(int j) { return std::clamp(j, 0, kReflections - 1); }

} // namespace

int timeByte(int reflection) { return kFirstReflectionByte + 3 * reflectionIndex(reflection); }
int panByte(int reflection) { return timeByte(reflection) + 1; }
int mixByte(int reflection) { return timeByte(reflection) + 2; }

const editor::Defaults& defaults() {
    static const editor::Defaults d = [] {
        editor::Defaults d{.mix = 15, .params = {}};
        // Takes patch byte numbers and shifts them to the array, which starts at byte 3. The
        // reference points into the local object, so it is good only inside this initializer.
        auto at = [&d](int byte) -> std::uint8_t& { return d.params[static_cast<std::size_t>(byte - 3)]; };
        at(atteq::kAttByte) = 10;
        for (int tag = 0; tag < atteq::kGainCount; ++tag) at(atteq::kFirstGainByte + tag) = 12;
        for (int j = 0; j < kReflections; ++j) {
            at(timeByte(j)) = kDefaultReflections[j].time;
            at(panByte(j)) = kDefaultReflections[j].pan;
            at(mixByte(j)) = kDefaultReflections[j].mix;
        }
        return d;
    }();
    return d;
}

const std::vector<editor::ParamDesc>& params() {
    static const std::vector<editor::ParamDesc> table = [] {
        std::vector<editor::ParamDesc> rows = atteq::params();
        // All ten reflections get rows at the same three places and with the same names. Only the
        // byte tells them apart, and the form has to show one reflection's fields at a time.
        for (int j = 0; j < kReflections; ++j) {
            rows.push_back({.name = "Time", .byte = timeByte(j), .min = 0, .max = kMaxTime, .x = kTime.x,
                            .y = kTime.y, .w = kTime.w, .h = kTime.h, .text = &kTimeText, .ext = true});
            rows.push_back({.name = "Pan", .byte = panByte(j), .min = 0, .max = kMaxSigned, .x = kPan.x, .y = kPan.y,
                            .w = kPan.w, .h = kPan.h, .text = &kSignedText, .ext = true});
            rows.push_back({.name = "Mix", .byte = mixByte(j), .min = 0, .max = kMaxSigned, .x = kMix.x, .y = kMix.y,
                            .w = kMix.w, .h = kMix.h, .text = &kSignedText, .ext = true});
        }
        return rows;
    }();
    return table;
}

// Repeats the formulas of timeText and signedText with its own formats, so a change of scale must
// be made in both places.
void print(std::ostream& out, const PatchData& patch) {
    atteq::print(out, patch, {"Total EQ Mid  ", "Total EQ Low  ", "Total EQ High "});
    for (int j = 0; j < kReflections; ++j) {
        cPrint(out, "    Tap %2u  : Time %4.1fmsec\n", unsigned(j + 1),
               (patch[static_cast<std::size_t>(timeByte(j))] + 1) * 0.2);
        cPrint(out, "            : Pan  %+4d\n", patch[static_cast<std::size_t>(panByte(j))] * 2 - 100);
        cPrint(out, "            : Mix  %+4d\n", patch[static_cast<std::size_t>(mixByte(j))] * 2 - 100);
    }
}

std::vector<int> itemBytes(int reflection) { return {timeByte(reflection), panByte(reflection), mixByte(reflection)}; }

const std::vector<const char*>& itemNames() {
    static const std::vector<const char*> names = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return names;
}

std::string timeText(int v) { return cFormat("%4.1f", v * 0.2 + 0.2); }

double timeValue(const std::string& text) {
    // The 0.01 makes up for binary rounding: 0.6 / 0.2 comes out just under 3 and would truncate
    // to 2. With it, 0.6 gives 3, thus byte 2, which shows as 0.6 again.
    double fifths = std::trunc((numedit::parseRealPrefix(text) + 0.01) / 0.2);
    // Written as a negated comparison so that a NaN also ends up at the lowest time.
    if (!(fifths >= 1.0)) fifths = 1.0;
    return std::min(fifths - 1.0, double(kMaxTime));
}

std::string signedText(int v) { return std::to_string(v * 2 - 100); }

double signedValue(const std::string& text) {
    // The clamp leaves room for adding 100 without overflow, however long the typed number is.
    const long long typed = std::clamp<long long>(numedit::parseDecimal(text), -1'000'000'000LL, 1'000'000'000LL);
    // Odd numbers fall to the step toward -100: 51 gives 75, shown as 50. The result is not
    // limited to 0..100 here, so 300 gives 200 and the row's min and max must bound it.
    return double((typed + 100) / 2);
}

std::vector<graph::TapMark> marks(const PatchData& patch, int selected, int W, int H) {
    std::vector<graph::TapMark> out;
    // Six pixels stay free above and below for the markers. At H = 152 the centre is 76 and the
    // reach 70, so mix 100 ends at row 6 and mix 0 at row 146.
    const int centre = H / 2, reach = H / 2 - 6;
    for (int j = 0; j < kReflections; ++j) {
        const int x = graph::tapX(patch[static_cast<std::size_t>(timeByte(j))] + 1, 0, kMaxTime + 1, kMaxTime + 1, W);
        // Multiplied before dividing to keep precision: mix 74 gives 24 * 70 / 50 = 33 rows above
        // the centre. A byte over 100 is drawn as 100.
        const int y = (std::min<int>(patch[static_cast<std::size_t>(mixByte(j))], kMaxSigned) - 50) * reach / 50;
        out.push_back({.x = x, .base = centre, .tip = centre - y, .selected = j == selected});
    }
    return out;
}

} // namespace klv::er

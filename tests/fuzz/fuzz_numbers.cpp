// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text typed into a numeric edit or the learn table, and any value a
// custom parser hands back: read as a number, clamped into the control's
// range, and every integer written out reads back as itself.

#include "FuzzInput.h"

#include "controls/NumEditLogic.h"
#include "effects/EqText.h"
#include "effects/extra/Er.h"
#include "effects/extra/Multi.h"
#include "library/Exports.h"
#include "effects/extra/CFin.h"

#include <climits>
#include <cmath>
#include <cstring>

using namespace klv;

namespace {

int intFrom(fuzz::Input& in) {
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | in.byte();
    int n;
    std::memcpy(&n, &v, sizeof n);
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const int a = intFrom(in);
    const int b = intFrom(in);
    const int min = std::min(a, b), max = std::max(a, b);
    double real;
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | in.byte();
        std::memcpy(&real, &bits, sizeof real);
    }
    const int n = intFrom(in);
    const std::string blanks = in.text(4);
    const std::string text = in.rest();

    // Typed text: a decimal integer or 0, saturating just outside int.
    const long long parsed = numedit::parseDecimal(text);
    KLV_FUZZ_CHECK(parsed >= static_cast<long long>(INT_MIN) - 1 && parsed <= static_cast<long long>(INT_MAX) + 1);
    for (const long long v : {parsed, static_cast<long long>(n), static_cast<long long>(LLONG_MIN)}) {
        const int c = numedit::clamp(v, min, max);
        KLV_FUZZ_CHECK(c >= min && c <= max);
        if (v >= min && v <= max) KLV_FUZZ_CHECK(c == v);
    }
    // Min wins when the range is upside down.
    KLV_FUZZ_CHECK(numedit::clamp(parsed, max, min) == max || min == max);

    const int r = numedit::clampReal(real, min, max);
    KLV_FUZZ_CHECK(r >= min && r <= max);

    // read(write(n)) == n, with blanks around it and an explicit plus sign.
    std::string padded = std::to_string(n);
    if (n >= 0 && (blanks.size() & 1)) padded = "+" + padded;
    std::string pad;
    for (char c : blanks) pad += (c & 1) ? '\t' : ' ';
    KLV_FUZZ_CHECK(numedit::parseDecimal(pad + padded + pad) == n);
    // Numbers beyond int: what matters is the value they clamp to.
    for (const long long m : {static_cast<long long>(n) * 10, static_cast<long long>(n) - 1, static_cast<long long>(n) * 1000003}) {
        const long long back = numedit::parseDecimal(std::to_string(m));
        KLV_FUZZ_CHECK(numedit::clamp(back, min, max) == numedit::clamp(m, min, max));
    }

    // The equalizers' texts: any typed text reads as a finite number and
    // lands in its byte range; what they show reads back as itself.
    KLV_FUZZ_CHECK(std::isfinite(numedit::parseRealPrefix(text)));
    const int half = eq::halfDbValue(text), q = eq::qValue(text), f = eq::frequencyValue(text);
    KLV_FUZZ_CHECK(half >= 0 && half <= 48 && q >= 0 && q <= 98 && f >= 0 && f <= 121);
    const int step = static_cast<int>(static_cast<unsigned>(n) % 49u);
    KLV_FUZZ_CHECK(eq::halfDbValue(eq::halfDbText(step)) == step);
    KLV_FUZZ_CHECK(eq::qValue(eq::qText(step * 2)) == step * 2);

    // The reflection and pre-delay texts: finite, and what they show reads back.
    const double time = er::timeValue(text), level = er::signedValue(text), pre = multi::preDelayValue(text);
    KLV_FUZZ_CHECK(time >= 0 && time <= 127 && std::isfinite(level) && std::isfinite(pre));
    const int fifth = static_cast<int>(static_cast<unsigned>(n) % 128u);
    KLV_FUZZ_CHECK(er::timeValue(er::timeText(fifth)) == fifth);
    KLV_FUZZ_CHECK(er::signedValue(er::signedText(fifth % 101)) == fifth % 101);
    KLV_FUZZ_CHECK(multi::preDelayValue(multi::preDelayText(fifth % 100)) == fifth % 100);

    // The learn table's typed patch number always selects a slot.
    const int slot = learnSlot(text);
    KLV_FUZZ_CHECK(slot >= 0 && slot <= 99);
    if (n >= 1 && n <= 100) KLV_FUZZ_CHECK(learnSlot(std::to_string(n)) == n - 1);

    // CUSTOM FINAL's texts: any typed text lands in the field's range, and
    // what a field shows reads back as its value.
    const int mix = cfin::mixValue(text), th = cfin::thresholdValue(text);
    const int lowX = cfin::lowXoverValue(text), highX = cfin::highXoverValue(text);
    KLV_FUZZ_CHECK(mix >= 0 && mix <= 50 && th >= 0 && th <= 50);
    KLV_FUZZ_CHECK(lowX >= 0 && lowX <= 26 && highX >= 0 && highX <= 26);
    const int amount = static_cast<int>(static_cast<unsigned>(n) % 51u), index = amount % 27;
    KLV_FUZZ_CHECK(cfin::mixValue(cfin::mixText(amount)) == amount);
    KLV_FUZZ_CHECK(cfin::thresholdValue(cfin::thresholdText(amount)) == amount);
    KLV_FUZZ_CHECK(cfin::lowXoverValue(cfin::xoverText(cfin::crossover(index))) == index);
    return 0;
}

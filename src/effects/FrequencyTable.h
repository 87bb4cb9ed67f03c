// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equalizers' frequency table: 122 steps of about a twelfth of an octave
// from 20 Hz to 20 kHz, and the sampling rate the band responses assume.

#include <array>

namespace klv::eq {

constexpr int kFrequencyCount = 122;
constexpr int kLastFrequency = kFrequencyCount - 1;
constexpr double kSampleRate = 44100.0;

const std::array<int, kFrequencyCount>& frequencyTable();

// The frequency of table index `index`, clamped to the table, so that any
// byte read from a file or the device names a frequency.
int frequency(int index);

// The index a typed frequency selects: from index 0, advance while the whole
// mean of this and the next entry is not above `hz`, up to the last index.
// NaN selects index 0, infinities the ends.
int frequencyIndex(double hz);

} // namespace klv::eq

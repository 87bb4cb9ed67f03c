// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi/GkbdGeometry.h"

#include <array>

namespace klv::gkbd {

namespace {

constexpr std::array<bool, 12> kBlack = {false, true, false, true, false, false,
                                         true,  false, true, false, true, false};
// A black key has the index of the white key to its right: C# and D both have 1.
constexpr std::array<int, 12> kWhiteIndex = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
constexpr std::array<const char*, 12> kNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
// Black keys in the order they are hit-tested; each is centred on the left
// border of the white key whose index its semitone has.
constexpr std::array<int, 5> kBlackSemitones = {1, 3, 6, 8, 10};
// The way back from a white key's index to its semitone: 3 gives 5, the F.
constexpr std::array<int, 7> kWhiteSemitones = {0, 2, 4, 5, 7, 9, 11};

// Rounds to nearest for values from 0 up: 12 at 90 percent is 1130 / 100 = 11.
int scaled(int v, int percent) { return (v * percent + 50) / 100; }

// The centre line of the black key `semitone` of octave `octave`.
int blackCentre(const KeySize& s, int octave, int semitone) {
    return (kWhitesPerOctave * octave + kWhiteIndex[static_cast<std::size_t>(semitone)]) * s.keyWidth;
}

bool validNote(int note) { return note >= 0 && note < kNotes; }

} // namespace

// Width 6 shrinks to 5 and stops there. From 5, bigger() still gets to 6, while at 4 rounding
// would hold it at 4.
KeySize smaller(KeySize s) {
    if (s.keyWidth <= 5) return s;
    return {scaled(s.keyWidth, 90), scaled(s.keyHeight, 90)};
}

// The limit is tested before scaling, so a width of 100 still grows to 112.
KeySize bigger(KeySize s) {
    if (s.keyWidth > 100) return s;
    return {scaled(s.keyWidth, 112), scaled(s.keyHeight, 112)};
}

bool isBlack(int semitone) { return semitone >= 0 && semitone < 12 && kBlack[static_cast<std::size_t>(semitone)]; }

int whiteIndex(int semitone) {
    return semitone >= 0 && semitone < 12 ? kWhiteIndex[static_cast<std::size_t>(semitone)] : 0;
}

// The right edge lies one past the next key's left border, so neighbours share a column: at width
// 10, C spans 0 to 11 and D starts at 10.
KeyRect keyRect(const KeySize& s, int note) {
    if (!validNote(note)) return {};
    const int octave = note / 12, semitone = note % 12;
    if (isBlack(semitone)) {
        const int c = blackCentre(s, octave, semitone);
        return {c - s.blackHalfWidth(), 0, c + s.blackHalfWidth() + 1, s.blackHeight()};
    }
    const int left = (kWhitesPerOctave * octave + whiteIndex(semitone)) * s.keyWidth;
    return {left, 0, left + s.keyWidth + 1, s.keyHeight};
}

int hitTest(const KeySize& s, int x, int y) {
    const int strip = kWhitesPerOctave * s.keyWidth;
    // Stops a zero width before the division below, and a negative x, which could otherwise round
    // to octave 0.
    if (strip <= 0 || x < 0 || y < 0 || y >= s.keyHeight) return -1;
    const int octave = x / strip;
    if (octave >= kOctaves) return -1;
    const int xs = x - octave * strip;
    // Black keys lie over the white ones, so they are tried first, and only as far down as they
    // reach.
    if (y < s.blackHeight())
        for (const int semitone : kBlackSemitones) {
            const int c = whiteIndex(semitone) * s.keyWidth;
            // The same bounds as in keyRect(), relative to the octave; change both together.
            // Centre 10 with half width 3 takes xs 7 to 13.
            if (xs >= c - s.blackHalfWidth() && xs < c + s.blackHalfWidth() + 1) return 12 * octave + semitone;
        }
    // xs is less than seven key widths, so the index stays in 0..6. A shared border column goes to
    // the key on its right.
    return 12 * octave + kWhiteSemitones[static_cast<std::size_t>(xs / s.keyWidth)];
}

KeyRect heldMarker(const KeySize& s, int note) {
    if (!validNote(note)) return {};
    const int octave = note / 12, semitone = note % 12;
    if (isBlack(semitone)) {
        const int c = blackCentre(s, octave, semitone), h = s.blackHalfWidth();
        // A square of side 2 * h + 1 that ends 2 * h above the key's lower edge.
        return {c - h, s.blackHeight() - 4 * h - 1, c + h + 1, s.blackHeight() - 2 * h};
    }
    const int left = (kWhitesPerOctave * octave + whiteIndex(semitone)) * s.keyWidth;
    // Starts one column in, which leaves the shared border visible, and sits one key width above
    // the bottom.
    return {left + 1, s.keyHeight - 2 * s.keyWidth, left + s.keyWidth, s.keyHeight - s.keyWidth};
}

std::string noteName(int note) {
    if (!validNote(note)) return {};
    return kNames[static_cast<std::size_t>(note % 12)];
}

// Octaves count from -1: note 0 is C-1(0) and note 60 is C4(60).
std::string noteLabel(int note) {
    if (!validNote(note)) return {};
    return noteName(note) + std::to_string(note / 12 - 1) + "(" + std::to_string(note) + ")";
}

} // namespace klv::gkbd

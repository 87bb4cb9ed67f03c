// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graphic keyboard's drawing: ten octaves of keys (notes 0..119), their
// rectangles for a key size, the key under a point, the marker on a held key,
// the key-size steps and the note names.

#include <string>

namespace klv::gkbd {

constexpr int kOctaves = 10;
constexpr int kNotes = kOctaves * 12;
constexpr int kWhitesPerOctave = 7;
constexpr int kWhiteKeys = kOctaves * kWhitesPerOctave;

// Windows-style rectangle: left and top inside, right and bottom just outside.
struct KeyRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const KeyRect&) const = default;
};

struct KeySize {
    int keyWidth = 10;  // a white key, in pixels
    int keyHeight = 80; // a white key, in pixels
    int blackHalfWidth() const { return keyWidth * 35 / 100; }
    int blackHeight() const { return keyHeight * 62 / 100; }
    bool operator==(const KeySize&) const = default;
};

// The key-size buttons: 90 % and 112 %, rounded; each stops at its limit
// (no smaller from a width of 5 or less, no larger from a width above 100).
KeySize smaller(KeySize s);
KeySize bigger(KeySize s);

// The picture of the whole keyboard: the last white key's right border
// closes it.
inline int imageWidth(const KeySize& s) { return s.keyWidth * kWhiteKeys + 1; }
inline int imageHeight(const KeySize& s) { return s.keyHeight; }

bool isBlack(int semitone);   // 0..11
int whiteIndex(int semitone); // 0..11 -> 0..6; a black key gives the white key on its right
inline bool isBlackNote(int note) { return isBlack(note % 12); }

// A key's rectangle as drawn: neighbouring white keys share their border
// line; a black key is drawn over the border it is centred on.
KeyRect keyRect(const KeySize& s, int note);

// The note under x, y, or -1. Black keys are tested before the white ones.
int hitTest(const KeySize& s, int x, int y);

// The bounding box of the disc drawn on a held key.
KeyRect heldMarker(const KeySize& s, int note);

// "C", "C#" ... "B"; and the status bar's "C4(60)": name, octave - 1, number.
std::string noteName(int note);
std::string noteLabel(int note);

} // namespace klv::gkbd

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RHYTHM: a monaural delay whose time is a note value at a tempo in BPM,
// picked on a grid of notes and set by tapping.

#include "effects/EditorModel.h"
#include "effects/GraphGeometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace klv::rhy {

constexpr int kBeatByte = 3, kBpmByte = 4, kBpmLowByte = 5, kFeedbackByte = 6;
constexpr int kNotes = 11;

// What byte 3 means, as Print names it.
extern const std::array<const char*, kNotes> kNoteNames;

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// ---- the note grid (`Beats`, at kGridLeft, kGridTop on the panel)

constexpr int kGridLeft = 175, kGridTop = 24, kGridWidth = 145, kGridHeight = 111;
constexpr int kCellSize = 29;

// Cell `index` (0..10) in the grid's own coordinates; right and bottom exclusive.
graph::Rect cell(int index);
// The first cell holding the point (grid coordinates), or -1.
int hitCell(int x, int y);
// The cell that frames a beat byte: a byte above 10 frames the last cell.
int selectedCell(int beatByte);

// ---- tap tempo

// The tempo two taps `d` milliseconds apart set, or none when the taps are
// more than two seconds apart (the first tap of a series).
std::optional<int> tapBpm(std::uint32_t d);

// Remembers the previous tap on a millisecond tick count (which may wrap).
class TapTempo {
public:
    std::optional<int> tap(std::uint32_t nowMs);

private:
    std::optional<std::uint32_t> previous_; // none before the first tap
};

} // namespace klv::rhy

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PAN DLY: monaural delay in ten-millisecond steps whose echoes pan
// automatically, with depth and rate of the panning.

#include "effects/EditorModel.h"
#include "effects/GraphGeometry.h"

#include <ostream>
#include <string>
#include <vector>

namespace klv::pandel {

constexpr int kDepthByte = 3, kRateByte = 4, kTimeByte = 5, kFeedbackByte = 6;
constexpr int kMaxSteps = 99;     // 990 ms
constexpr int kMaxSyncTime = 990; // while tempo sync shows milliseconds

const editor::Defaults& defaults();
const std::vector<editor::ParamDesc>& params();
void print(std::ostream& out, const PatchData& patch);

// The delay-time field while tempo sync is off shows steps of 10 ms; while
// it is on, the milliseconds themselves.
std::string timeText(int value, bool sync);
long long timeFromText(const std::string& text, bool sync);
// The byte a delay-time value is stored as: steps less one; while synced the
// milliseconds are taken to the nearest step below, so the byte never leaves 0..98.
std::uint8_t timeByte(int value, bool sync);

// The depth and rate picture: an amber band whose width follows the depth,
// and a black wave climbing it that swings faster with the rate.
struct DepthRate {
    graph::Rect band;
    graph::Polyline wave;
};
DepthRate depthRate(int depthByte, int rateByte, int W, int H);

} // namespace klv::pandel

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the DELAY bank's editors share in their model: the tempo-sync bytes
// and note time of ST DLY, MN DLY and PAN DLY, and the damping edge of the
// high-damp graph of ST DLY and MN DLY.

#include "effects/EditorModel.h"

#include <array>

namespace klv::delay {

// Tempo-sync bytes: a flag, an interval (two bytes), a value and a note index.
constexpr int kSyncByte = 7, kIntervalHiByte = 8, kIntervalLoByte = 9, kSyncValueByte = 10, kNoteByte = 11;

// Note length relative to the interval, x 2048, by note index 0..13.
constexpr std::array<int, 14> kNoteFactors = {2048, 256,  512,  682,  768,  1024,  1365,
                                              1536, 2048, 3072, 4096, 8192, 16384, 32768};

// The tempo-sync flag: shown by no control, cleared by Load without a change notification.
inline editor::ParamDesc syncFlag() {
    return {.name = "SyncFlag", .byte = kSyncByte, .kind = editor::ControlKind::Cleared};
}

// The delay of note `note` at `interval`: interval x factor / 2048, at least
// 1, halved while it exceeds `limit`. A negative interval counts as 0 and a
// note index outside the table as its nearest entry, so the result is always
// in 1..limit (for a limit of at least 1).
int noteTime(long long interval, int note, int limit);

// The tempo-sync interval of ST DLY and MN DLY (byte 8 x 128 + byte 9) and of
// PAN DLY (byte 8 x 100 + byte 9).
int syncInterval(const PatchData& patch, int radix);

// The value command 3 stores in byte 10, kept inside the byte.
std::uint8_t syncValue(int value);

// Left edge of the fall-off of the high-damp graph: more damping moves it left.
int dampingEdge(int highDampByte, int W);

} // namespace klv::delay

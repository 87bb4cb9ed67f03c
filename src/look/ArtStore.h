// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures drawn once when the program was built (tools/artgen.cpp), so that
// the first windows need not draw their artwork at start-up. A picture is
// found by the same key the artwork cache uses; anything not in the store
// (another pixel ratio, another language) is drawn as before.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace klv::artstore {

// The built-in picture under `key`; a null image when there is none.
QImage find(const QString& key);

// Makes `blob` (as `pack` makes it) the store; an empty one takes every
// picture away. The program sets the one it was built with; tests and tools
// start without one, and draw everything.
void setStore(QByteArray blob);

// Packs pictures under their keys into one blob; `unpack` reads one back.
// A blob that is cut or malformed yields what came before the fault. The
// unpacked images are read-only views of `blob`: keep it while they are used.
QByteArray pack(const std::vector<std::pair<QString, QImage>>& images);
std::vector<std::pair<QString, QImage>> unpack(const QByteArray& blob);

// Called with each picture the artwork cache draws (not those it finds in the
// store), under its full key: what the store's generator records.
using Recorder = std::function<void(const QString& key, const QImage& image)>;
void setRecorder(Recorder r);
const Recorder& recorder();

} // namespace klv::artstore

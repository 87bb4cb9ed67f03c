// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graphic keyboard's pictures in the program's look: ivory and ebony keys,
// an amber lamp on the held key, and the glyphs of its three buttons. Drawn at
// the screen's pixel ratio, so they stay sharp on high-DPI screens.

#include "look/Artwork.h"
#include "midi/GkbdGeometry.h"

#include <QPixmap>

class QPainter;

namespace klv::gkbd {

// The whole keyboard at `size`: imageWidth x imageHeight logical pixels.
QPixmap keyboardPixmap(const KeySize& size, qreal dpr);

// The disc on the held key.
void paintHeldMarker(QPainter& p, const KeySize& size, int note);

enum class Glyph { Smaller, Bigger, Play };
// A button face of the strip's kind with the glyph drawn on it.
QPixmap buttonGlyph(Glyph glyph, artwork::ButtonFace face, QSize size, qreal dpr);

} // namespace klv::gkbd

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/UiText.h"

#include "library/CodePage.h"

namespace klv {

QString displayText(const ByteText& bytes, CodePage cp) { return qs(toDisplay(bytes, cp)); }

ByteText typedBytes(const QString& text, CodePage cp) { return fromDisplay(ss(text), cp); }

} // namespace klv

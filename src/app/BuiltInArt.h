// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures drawn when the program was built (look/ArtStore.h), as linked
// into the program; only the program's own executable has them.

#include <QByteArray>

namespace klv {

// A view of the linked-in store: no copy is made.
QByteArray builtInArt();

} // namespace klv

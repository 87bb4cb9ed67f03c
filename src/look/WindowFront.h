// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brings a window to the user: shown, out of the task bar when minimised (as
// large as it was, maximised included), raised and made active.

class QWidget;

namespace klv {

void bringToFront(QWidget* w);

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From the process entry to the end of the message loop.

#include <QStringList>

class QApplication;

namespace klv {

// Runs the program with `args` (without the program name). Returns 1 when
// another copy is running, else the message loop's result.
int startApplication(QApplication& app, const QStringList& args);

// The system language id: 1041 for Japanese, 1033 otherwise.
int systemLanguageId();

} // namespace klv

// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a command of the command line without a window (a QCoreApplication is
// enough): the file conversions, the port list, and Receive All and Send All
// through the same device session as the main window.

#include "app/CommandLine.h"

namespace klv {

// Exit code of a run that Ctrl+C (SIGINT) stopped: the shell's convention.
constexpr int kExitInterrupted = 130;

// Progress and reports go to stderr, --help and --list-ports to stdout.
int runCommandLine(const CliCommand& command);

} // namespace klv

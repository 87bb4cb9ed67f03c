// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line for scripts: exports and imports of files, and Receive All
// and Send All with a unit on named MIDI ports, without a window.

#include <string>
#include <vector>

namespace klv {

enum class CliMode { None, Help, ListPorts, ExportText, ExportSyx, ImportSyx, ReceiveAll, SendAll };

// Exit codes of a command-line run.
enum CliExit : int { kExitDone = 0, kExitUsage = 1, kExitFile = 2, kExitDevice = 3 };

struct CliCommand {
    CliMode mode = CliMode::None;
    int textLevel = 0;   // --export-text: 0 names and types, 1 with parameters, 2 all
    std::string input;   // the file read
    std::string output;  // the file written
    std::string inPort;  // --in
    std::string outPort; // --out
    int channel = -1;    // --channel N as 0..15; -1: not given
    std::string error;   // a usage error: the run ends with kExitUsage
};

// True when an argument before "--" is an option other than the window's
// ("-E", "/E" first, and Qt's own such as -style or -session): one of the
// command line's, or one nobody knows, which is a usage error. The program
// then runs without a window. Anything else starts the program as usual.
bool isCommandLine(const std::vector<std::string>& args);

CliCommand parseCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string cliUsage();

} // namespace klv

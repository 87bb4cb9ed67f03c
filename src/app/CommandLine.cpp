// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <array>
#include <string_view>

namespace klv {

namespace {

// Decides whether the arguments ask for a run without a window, and turns such arguments into a
// CliCommand. isCommandLine() judges the raw list and stops at the first option that is not the
// window's or Qt's. parseCommandLine() has the list split first, walks it once with one index that
// options move past their values, and checks only afterwards which settings fit the mode. No file
// or port is opened here: a mistake becomes text in the command's error field, which a caller must
// test before it uses the mode.
struct OptionDef {
    std::string_view name;
    CliMode mode = CliMode::None; // None: a setting, not a mode
    int operands = 0;             // file (or level) arguments that follow a mode
    std::string_view operandText{};
};

// An entry without a mode needs its own branch by name in parseCommandLine(), or it would be taken
// for a mode there. findOption() hands out pointers into this array, which stay valid because it
// has static storage.
constexpr std::array kOptions = {
    OptionDef{.name = "--help", .mode = CliMode::Help},
    OptionDef{.name = "--list-ports", .mode = CliMode::ListPorts},
    OptionDef{.name = "--export-text", .mode = CliMode::ExportText, .operands = 3, .operandText = "LEVEL IN.vlp OUT.txt"},
    OptionDef{.name = "--export-syx", .mode = CliMode::ExportSyx, .operands = 2, .operandText = "IN.vlp OUT.syx"},
    OptionDef{.name = "--import-syx", .mode = CliMode::ImportSyx, .operands = 2, .operandText = "IN.syx OUT.vlp"},
    OptionDef{.name = "--receive-all", .mode = CliMode::ReceiveAll, .operands = 1, .operandText = "OUT.vlp"},
    OptionDef{.name = "--send-all", .mode = CliMode::SendAll, .operands = 1, .operandText = "IN.vlp"},
    OptionDef{.name = "--in"},
    OptionDef{.name = "--out"},
    OptionDef{.name = "--channel"},
};

const OptionDef* findOption(std::string_view arg) {
    // The short form has no entry of its own, so an error text or a comparison by name sees
    // "--help" only.
    if (arg == "-h") arg = "--help";
    for (const OptionDef& o : kOptions)
        if (arg == o.name) return &o;
    return nullptr;
}

// The window's language switch: "-E" (which the window takes only first, and
// passes over elsewhere) or "/E" first.
bool isEnglishSwitch(std::string_view a, std::size_t at) { return a == "-E" || (at == 0 && a == "/E"); }

// A lone "-" is an ordinary argument, as the length test leaves it out.
bool looksLikeOption(std::string_view a) { return a.size() > 1 && a[0] == '-'; }

// Qt's own options, which QApplication takes out of the arguments before the
// window sees them (with one dash or two, the value after it or after "=").
// Through them a user picks a style or a display, and the session manager
// starts the program again with "-session".
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"-platform", true},        {"-platformpluginpath", true},
    {"-platformtheme", true},   {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowicon", true},
    {"-qwindowtitle", true},    {"-session", true},
    {"-display", true},         {"-geometry", true},
    {"-style", true},           {"-stylesheet", true},
    {"-reverse", false},        {"-widgetcount", false},
    {"-qmljsdebugger", false},
};

// How many arguments a toolkit option at `a` takes with it (itself and its
// value); 0 when `a` is none.
std::size_t toolkitOptionLength(std::string_view a) {
    // The table holds the names with one dash, so "--style" is looked up as "-style".
    if (a.starts_with("--")) a.remove_prefix(1);
    // Without "=" this is npos and the whole argument is compared. "-style=fusion" therefore
    // counts 1, "-style" followed by "fusion" counts 2, and "-reverse" counts 1.
    const std::size_t eq = a.find('=');
    for (const ToolkitOption& o : kToolkitOptions)
        if (a.substr(0, eq) == o.name) return eq == std::string_view::npos && o.takesValue ? 2 : 1;
    return 0;
}

// An argument, and whether it came after "--" (a name, never an option).
struct Arg {
    std::string text;
    bool literal = false;
};

// "--in=PORT" is "--in PORT"; the first "--" ends the options and goes.
std::vector<Arg> splitArguments(const std::vector<std::string>& args) {
    std::vector<Arg> out;
    bool literal = false;
    for (const std::string& a : args) {
        const std::size_t eq = a.find('=');
        if (literal) {
            out.push_back({a, true});
        } else if (a == "--") {
            literal = true;
        } else if (a.rfind("--", 0) == 0 && eq != std::string::npos && findOption(a.substr(0, eq))) {
            // Only a known name is split, and at its first "=": "--in=A=B" gives "--in" and "A=B".
            // An unknown "--foo=x" stays whole and is reported that way.
            out.push_back({a.substr(0, eq)});
            out.push_back({a.substr(eq + 1)});
        } else {
            out.push_back({a});
        }
    }
    return out;
}

int parseLevel(const std::string& s) {
    if (s == "0" || s == "names") return 0;
    if (s == "1" || s == "parameters") return 1;
    if (s == "2" || s == "all") return 2;
    return -1;
}

int parseChannel(const std::string& s) {
    // At most two characters, digits only: std::stoi can then neither throw nor overflow. "1"
    // gives 0, "16" gives 15, "07" gives 6; "0", "17" and "+5" give -1.
    if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos) return -1;
    const int n = std::stoi(s);
    return n >= 1 && n <= 16 ? n - 1 : -1;
}

} // namespace

bool isCommandLine(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") return false; // what follows are names of projects
        if (!looksLikeOption(a) || isEnglishSwitch(a, i)) continue;
        if (const std::size_t n = toolkitOptionLength(a)) {
            // The loop's own ++i passes the option, so only its value is added here. In "-style
            // -x" the "-x" is thus not judged as an option. A missing value just moves the index
            // past the end.
            i += n - 1;
            continue;
        }
        return true; // ours, or one nobody knows: a usage error, said without a window
    }
    return false;
}

CliCommand parseCommandLine(const std::vector<std::string>& rawArgs) {
    CliCommand c;
    const std::vector<Arg> args = splitArguments(rawArgs);
    const OptionDef* modeDef = nullptr;
    bool inGiven = false, outGiven = false, channelGiven = false;
    std::string unknown; // the first option nobody knows: said before anything else
    auto fail = [&c](std::string why) {
        // The first mistake is kept, because later ones are often only its consequences.
        if (c.error.empty()) c.error = std::move(why);
    };
    // An argument after "--" is never looked up, so a file named "--in" can still be an operand.
    // The index must be in range.
    auto optionAt = [&args](std::size_t i) { return args[i].literal ? nullptr : findOption(args[i].text); };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i].text;
        const OptionDef* o = optionAt(i);
        if (!o) {
            // The window's language switch plays no part without a window.
            if (!args[i].literal && isEnglishSwitch(a, i)) continue;
            if (!args[i].literal && looksLikeOption(a)) {
                if (unknown.empty()) unknown = a;
            } else {
                fail("unexpected argument " + a);
            }
            continue;
        }
        // Takes the next argument whatever it looks like, even an option's name, and moves the
        // loop's index onto it so that it is not read again. At the end of the list it records an
        // error and gives an empty string.
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= args.size()) {
                fail(std::string(o->name) + " needs " + what);
                return {};
            }
            return args[++i].text;
        };
        if (o->name == "--in") {
            c.inPort = value("a MIDI input port");
            inGiven = true;
        } else if (o->name == "--out") {
            c.outPort = value("a MIDI output port");
            outGiven = true;
        } else if (o->name == "--channel") {
            const std::string v = value("a channel 1..16");
            // After a missing value v is empty and says nothing about a channel. Any earlier error
            // skips the check too, since the command is refused anyway.
            if (!c.error.empty()) continue;
            c.channel = parseChannel(v);
            if (c.channel < 0) fail("--channel takes 1..16, not " + v);
            channelGiven = true;
        } else {
            if (o->mode == CliMode::Help) {
                c.mode = CliMode::Help; // --help wins over everything else
                // Leaving from inside the loop also skips the checks after it, so "--foo --help"
                // shows the help and not the unknown option.
                c.error.clear();
                return c;
            }
            // Naming the same mode twice is refused as well. The operands of the second one are
            // then read as stray arguments, whose errors fail() drops.
            if (modeDef) {
                fail("give one of the modes only, not " + std::string(modeDef->name) + " and " + std::string(o->name));
                continue;
            }
            modeDef = o;
            std::vector<std::string> operands;
            for (int k = 0; k < o->operands; ++k) {
                // Unlike value(), this stops at a known option: in "--send-all --in X" the file is
                // reported as missing instead of "--in" being taken for its name.
                if (i + 1 >= args.size() || optionAt(i + 1)) {
                    fail(std::string(o->name) + " needs " + std::string(o->operandText));
                    break;
                }
                operands.push_back(args[++i].text);
            }
            // The code below indexes operands by position and relies on the full count; when some
            // are missing, the error is already recorded.
            if (static_cast<int>(operands.size()) != o->operands) continue;
            // Index of the next unused operand. For --export-text the level is 0, the input 1 and
            // the output 2; --send-all has an input only, and --list-ports has no operand, so both
            // fields stay empty.
            std::size_t at = 0;
            if (o->mode == CliMode::ExportText) {
                c.textLevel = parseLevel(operands[at++]);
                if (c.textLevel < 0) fail("LEVEL of --export-text is 0 (names), 1 (parameters) or 2 (all), not " + operands[0]);
            }
            // The single operand of this mode is the file written, so it must not reach the branch
            // below, which takes the first one as input.
            if (o->mode == CliMode::ReceiveAll) {
                c.output = operands[at];
            } else if (at < operands.size()) {
                c.input = operands[at++];
                if (at < operands.size()) c.output = operands[at];
            }
        }
    }
    // Assigned directly, not through fail(), to replace an earlier error: in "--foo bar" the stray
    // "bar" has already set one, though "--foo" is the cause.
    if (!unknown.empty()) c.error = "unknown option " + unknown;
    if (!c.error.empty()) return c;
    if (!modeDef) {
        fail("no mode given: one of --list-ports, --export-text, --export-syx, --import-syx, --receive-all, --send-all");
        return c;
    }
    // Set only now, so an error found in the loop leaves the mode at None. The checks below can
    // still add an error to a command that has its mode.
    c.mode = modeDef->mode;
    const bool transfer = c.mode == CliMode::ReceiveAll || c.mode == CliMode::SendAll;
    if (transfer && (!inGiven || !outGiven)) fail(std::string(modeDef->name) + " needs --in PORT and --out PORT");
    if (!transfer && (inGiven || outGiven)) fail("--in and --out go with --receive-all and --send-all only");
    // --export-syx takes a channel because it goes into the messages written; without one the
    // export uses the first channel.
    if (channelGiven && !transfer && c.mode != CliMode::ExportSyx)
        fail("--channel goes with --receive-all, --send-all and --export-syx only");
    return c;
}

std::string cliUsage() {
    // Written by hand, not built from kOptions: a changed option, operand or exit code has to be
    // changed here too.
    return "Usage: klv3500ed [-E] [--] [PROJECT.vlp]   start the editor\n"
           "       klv3500ed OPTION ...                run without a window\n"
           "\n"
           "A project whose name begins with \"-\" follows \"--\".\n"
           "\n"
           "Options:\n"
           "  --help                                   this text\n"
           "  --list-ports                             the MIDI input and output ports\n"
           "  --export-text LEVEL IN.vlp OUT.txt       the patch list; LEVEL 0 names and types,\n"
           "                                           1 with parameters, 2 with memos too\n"
           "  --export-syx IN.vlp OUT.syx [--channel N]  the 100 patches and the program-change\n"
           "                                           table as one SysEx file\n"
           "  --import-syx IN.syx OUT.vlp              a project from a file of SysEx dumps\n"
           "  --receive-all OUT.vlp --in PORT --out PORT [--channel N]\n"
           "                                           every patch and the table from the unit\n"
           "  --send-all IN.vlp --in PORT --out PORT [--channel N]\n"
           "                                           every patch and the table to the unit\n"
           "\n"
           "PORT is a port's name as --list-ports shows it, or a part of it that names one port.\n"
           "Without --channel the unit is searched on channels 1 to 16.\n"
           "\n"
           "Exit codes: 0 done, 1 usage error, 2 file error, 3 device error.\n";
}

} // namespace klv

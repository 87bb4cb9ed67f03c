// SPDX-FileCopyrightText: 2026 KLV-3500ED maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace klv;

// isCommandLine looks at the arguments alone and says whether the run goes without a window. One
// option that is not the window's own is enough for true, wherever it stands before "--", so
// {"song.vlp", "--verbose"} is true although a project comes first. Case counts: "-E" belongs to
// the window, while "-e" is an unknown option.
TEST(CommandLine, OnlyTheWindowsArgumentsStartTheWindow) {
    // A true in commandLine covers both a known option and a mistyped one. The values of Qt's
    // options have to be passed over with them: in {"-style", "fusion", "--bogus"} only the last
    // argument decides.
    const struct {
        std::vector<std::string> args;
        bool commandLine;
    } cases[] = {
        {{}, false},
        {{"-E"}, false},
        {{"/E", "song.vlp"}, false},
        {{"song.vlp"}, false},
        {{"song.vlp", "-E"}, false},               // passed over, as the window does
        {{"-"}, false},                            // a name, as "-" always is
        {{"--", "--songs.vlp"}, false},            // a project whose name begins with dashes
        {{"-E", "--", "-E"}, false},
        {{"-style", "fusion", "song.vlp"}, false}, // Qt's own, which it takes out
        {{"--platform", "xcb"}, false},
        {{"-style=fusion", "-reverse"}, false},
        {{"-session", "1a2b_3c"}, false},          // how a session manager starts the program again
        {{"--help"}, true},
        {{"-h"}, true},
        {{"x.vlp", "--list-ports"}, true},
        {{"--in=KLV"}, true},
        // Options nobody knows are a usage error, said without a window.
        {{"--bogus"}, true},
        {{"--recieve-all", "x.vlp"}, true},
        {{"song.vlp", "--verbose"}, true},
        {{"-e"}, true},
        {{"--songs.vlp"}, true},
        {{"-style", "fusion", "--bogus"}, true},
    };
    // The label joins all arguments, because many rows begin with the same one and the first alone
    // would not tell which row failed. The row without arguments gives an empty label.
    for (const auto& c : cases) {
        std::string label;
        for (const std::string& a : c.args) label += a + " ";
        EXPECT_EQ(isCommandLine(c.args), c.commandLine) << label;
    }
}

// Each row is a complete, valid command, and every field of the result is compared, so a field the
// mode does not use must keep its default: empty strings, channel -1 and text level 0.
TEST(CommandLine, ModesAndTheirOperands) {
    // The rows fill this struct by position. The four strings are the input file, the output file,
    // the input port and the output port, and two of them swapped would still compile.
    struct Case {
        std::vector<std::string> args;
        CliMode mode;
        std::string input, output, in, out;
        int channel, level;
    };
    // Users count channels from 1 and the result from 0, so "16" gives 15 and "--channel=3" gives
    // 2; -1 means that none was named. The level word "parameters" stands for level 1. Options may
    // come before the mode, between its operands or after them, with their value as the next
    // argument or after "=". Help is taken even beside an unknown option.
    const Case cases[] = {
        {{"--help", "--bogus"}, CliMode::Help, "", "", "", "", -1, 0},
        {{"--list-ports"}, CliMode::ListPorts, "", "", "", "", -1, 0},
        {{"--export-text", "2", "a.vlp", "a.txt"}, CliMode::ExportText, "a.vlp", "a.txt", "", "", -1, 2},
        {{"--export-text", "parameters", "a.vlp", "a.txt"}, CliMode::ExportText, "a.vlp", "a.txt", "", "", -1, 1},
        {{"--export-syx", "a.vlp", "a.syx", "--channel", "16"}, CliMode::ExportSyx, "a.vlp", "a.syx", "", "", 15, 0},
        {{"--import-syx", "a.syx", "a.vlp"}, CliMode::ImportSyx, "a.syx", "a.vlp", "", "", -1, 0},
        {{"--in", "emu:out", "--receive-all", "b.vlp", "--out=emu:in"}, CliMode::ReceiveAll, "", "b.vlp", "emu:out",
         "emu:in", -1, 0},
        {{"--send-all", "b.vlp", "--in", "x", "--out", "y", "--channel=3"}, CliMode::SendAll, "b.vlp", "", "x", "y",
         2, 0},
        // Files whose names begin with a dash, as operands or after "--".
        {{"--export-syx", "-a.vlp", "-a.syx"}, CliMode::ExportSyx, "-a.vlp", "-a.syx", "", "", -1, 0},
        {{"--import-syx", "--", "--in", "--out=x"}, CliMode::ImportSyx, "--in", "--out=x", "", "", -1, 0},
        {{"-E", "--list-ports"}, CliMode::ListPorts, "", "", "", "", -1, 0},
    };
    for (const Case& c : cases) {
        const CliCommand r = parseCommandLine(c.args);
        SCOPED_TRACE(c.args.front());
        // A parse that succeeds leaves the error empty; the bad commands of the next test are told
        // from the good ones by this string.
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.input, c.input);
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.inPort, c.in);
        EXPECT_EQ(r.outPort, c.out);
        EXPECT_EQ(r.channel, c.channel);
        EXPECT_EQ(r.textLevel, c.level);
    }
}

// Each row has a mistake and a part of the message it must give. An option takes its value along,
// so in {"--export-syx", "a.vlp", "--channel", "2"} the "2" does not stand in for the missing
// output file. With "--in" as the last argument, the missing port name is reported and not the
// absent "--out".
TEST(CommandLine, BadArgumentsSayWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--in", "x"}, "no mode given"},
        {{"--export-syx", "a.vlp"}, "--export-syx needs IN.vlp OUT.syx"},
        {{"--export-syx", "a.vlp", "--channel", "2"}, "--export-syx needs IN.vlp OUT.syx"},
        {{"--export-text", "3", "a.vlp", "a.txt"}, "LEVEL of --export-text"},
        {{"--receive-all", "a.vlp", "--in", "x"}, "needs --in PORT and --out PORT"},
        {{"--receive-all", "a.vlp", "--in"}, "--in needs a MIDI input port"},
        {{"--send-all", "a.vlp", "--in", "x", "--out", "y", "--channel", "17"}, "--channel takes 1..16, not 17"},
        {{"--send-all", "a.vlp", "--in", "x", "--out", "y", "--channel", "0"}, "--channel takes 1..16, not 0"},
        {{"--import-syx", "a.syx", "a.vlp", "--channel", "1"}, "--channel goes with"},
        {{"--export-syx", "a.vlp", "a.syx", "--in", "x"}, "--in and --out go with"},
        {{"--list-ports", "--export-syx", "a", "b"}, "one of the modes only"},
        {{"--list-ports", "--verbose"}, "unknown option --verbose"},
        {{"--list-ports", "stray"}, "unexpected argument stray"},
        {{"--list-ports", "--", "--verbose"}, "unexpected argument --verbose"},
        // The window's arguments with an option nobody knows: the option is named.
        {{"--bogus"}, "unknown option --bogus"},
        {{"-E", "--bogus"}, "unknown option --bogus"},
        {{"/E", "song.vlp", "--recieve-all"}, "unknown option --recieve-all"},
        {{"song.vlp", "-E", "-x"}, "unknown option -x"},
    };
    for (const auto& c : cases) {
        const CliCommand r = parseCommandLine(c.args);
        // Only a part of the message is looked for, so the words around it may change. As no row's
        // text is empty, an empty error finds nothing and fails too, which shows that the command
        // was refused.
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.says << " / got: " << r.error;
    }
}

TEST(CommandLine, UsageNamesEveryMode) {
    const std::string u = cliUsage();
    // The list is kept by hand: a new option is covered here only once it is added.
    for (const char* o : {"--help", "--list-ports", "--export-text", "--export-syx", "--import-syx", "--receive-all",
                          "--send-all", "--in", "--out", "--channel"})
        EXPECT_NE(u.find(o), std::string::npos) << o;
}

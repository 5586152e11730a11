/*
 * Runs the built programs from shell commands, as a user would, and judges them by exit status,
 * output, errors and the save they leave. Commands start in the build folder, where ./telvaro and
 * ./playtest are found, and playtest takes its script from standard input.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "programs/Process.h"

namespace Telvaro {
namespace {

using testing::HasSubstr;

std::string OutputOf(const std::string& command, const std::string& input) {
    Process process(command, input);
    // Wait comes first because the output is complete only once the program has ended.
    EXPECT_EQ(process.Wait(), 0) << process.Errors();
    return process.Output();
}

TEST(CommandLineTest, WhatCannotRunSaysWhyInOneLine) {
    const Engine::ScratchFolder folder;
    const std::string alone = folder.Path("telvaro");
    // The copy lies in a folder of its own, without the pack beside it.
    ASSERT_EQ(Process("cp telvaro " + alone).Wait(), 0);
    // These settings let the game start without a screen or speakers, so that a later failure is
    // the one reported. The next ones hide the OpenGL drivers instead.
    const std::string unseen = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ";
    const std::string noGl = "env __EGL_VENDOR_LIBRARY_FILENAMES=none ";

    const struct {
        std::string Command;
        std::string Script;
        std::string Reason;
    } cases[] = {
        {"./telvaro --fast", "", "unknown argument '--fast'"},
        {"./telvaro --seed", "", "--seed needs N"},
        {"./telvaro --size 0x5", "", "'0x5'"},
        {alone, "", "telvaro.pack"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/ ./telvaro", "", "no display"},
        {noGl + unseen + "./telvaro", "", "OpenGL ES 3.0"},
        {unseen + "./telvaro --scene attic --save " + folder.Path("save"), "", "attic"},
        {"./playtest --now 2026-02-30", "", "--now"},
        {"./playtest no-such-script", "", "no-such-script"},
        {"./playtest --scene attic", "", "attic"},
        {"./playtest", "# a comment\n\njump", "line 3 (jump): unknown command"},
        {"./playtest", "wait 1\nset a 1", "line 2"},
        {"./playtest", "wait soon", "'soon'"},
        {"./playtest", "drag Chest", "drag T T"},
        {"./playtest", "tap \"Batt", "quote"},
        {"./playtest", "tap Chest", "no Chest"},
        {"./playtest", "until \"never\" 2", "within 2 s"},
        {noGl + "./playtest", "wait 1\nshot " + folder.Path("shot.png"), "line 2"},
    };
    for (const auto& [command, script, reason] : cases) {
        Process process(command, script);
        // Wait gives -1 when a signal ended the program, so a crash fails here just as a success
        // does.
        EXPECT_GT(process.Wait(), 0) << command;
        const std::string errors = process.Errors();
        EXPECT_THAT(errors, HasSubstr(reason)) << command;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

TEST(CommandLineTest, TheSeedAloneDecidesTheTrace) {
    const std::string script = "play monkey 60";
    const std::string trace = OutputOf("./playtest --seed 5", script);
    EXPECT_EQ(OutputOf("./playtest --seed 5", script), trace);
    // Without this, a trace that ignored its seed would pass too.
    EXPECT_NE(OutputOf("./playtest --seed 6", script), trace);
}

TEST(CommandLineTest, PlaytestKeepsTypedValuesInItsSave) {
    const Engine::ScratchFolder folder;
    const std::string command = "./playtest --save " + folder.Path("save");
    // The three values differ only in type, so a save that dropped it would mix them up.
    OutputOf(command, "set whole 3\nset real 3.0\nset text \"3\"");
    EXPECT_THAT(folder.Read("save"),
                testing::AllOf(HasSubstr("whole = 3\n"), HasSubstr("real = 3.0\n"), HasSubstr("text = \"3\"\n")));
    // A second run has only the file to tell it that 3 is whole.
    EXPECT_THAT(OutputOf(command, "store"), HasSubstr("stored whole = 3\n"));
}

}  // namespace
}  // namespace Telvaro

/*
 * Starts the desktop game: reads the command line, loads the pack, opens the window, creates the
 * renderer and runs the host until it quits. Each stage needs the one before it, and a failure
 * ends the program with its reason.
 */
#include <random>

#include "engine/assets/AssetPack.h"
#include "game/Game.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Window.h"
#include "host/gl/Renderer.h"
#include "host/native/CommandLine.h"
#include "host/native/InstalledPack.h"

using namespace Engine;

int main(int argc, char** argv) {
    DesktopHost::Options options{.Seed = std::random_device()(), .SavePath = DefaultSavePath()};
    std::string scene;
    int width = 0, height = 0;

    // The closing text is made before parsing, so it names the default path even when another is
    // given.
    CommandLine commandLine("telvaro",
                            "[OPTIONS]\nTelvaro " TELVARO_VERSION ": arm the camp by day, and hold it by night.",
                            fmt::format("\nProgress is kept in {}\n", options.SavePath));
    commandLine.Add("--scene", "NAME", "start in splash, menu, level, arena or gallery", scene);
    commandLine.Add<std::uint64_t>("--seed", "seed the random numbers", options.Seed, 0, UINT64_MAX);
    commandLine.Add("--save", "FILE", "keep progress in FILE", options.SavePath);
    commandLine.AddSize("the window's first size", width, height);
    commandLine.AddSwitch("--debug", "F1 opens the debug console", options.IsDebug);
    commandLine.AddSwitch("--editor", "the same, and simulated ads ask for their outcome", options.IsEditor);
    // A value here ends the program before anything is loaded or opened.
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

    std::string error;
    const std::unique_ptr<AssetPack> assets = LoadInstalledPack(error);
    const std::unique_ptr<Window> window = assets ? Window::Open("Telvaro", width, height, error) : nullptr;
    const std::unique_ptr<Renderer> renderer = window ? Renderer::Create(*assets, error) : nullptr;
    // A null pack or window leaves the renderer null too, so one test covers all three.
    if (!renderer) return commandLine.Fail(error);

    // Declared after the objects it refers to, so it is destroyed before them, as the renderer is
    // before the window.
    DesktopHost host(*assets, *window, *renderer, options);
    if (!Telvaro::Launch(scene, error)) return commandLine.Fail(error);
    host.Run();
    return EXIT_SUCCESS;
}

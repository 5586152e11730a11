/*
 * Plays the real game in a window on an X server that draws into memory, with the mouse moved by
 * xdotool. A windowless session of the same size runs first and tells where to click and which
 * colour an empty cell has. From then on the game is seen only through the server's pixels, its
 * output and its save. The processes share no clock, so steps are repeated until their effect
 * shows.
 */
#include <unistd.h>

#include <fstream>

#include <gmock/gmock.h>

#include "engine/services/SaveText.h"
#include "host/native/InstalledPack.h"
#include "host/offscreen/Picture.h"
#include "playtest/session/Session.h"
#include "playtest/session/Sight.h"
#include "programs/Process.h"

namespace Telvaro {
namespace {

using namespace Engine;

constexpr int Width = 360, Height = 640, DisplayWidth = 640;

/// Tries, with pauses, for as long as the slowest machine could need.
template <class Attempt>
bool Eventually(Attempt attempt) {
    // The attempt may run many times, so it must bear repeating.
    for (const time_t start = time(nullptr); time(nullptr) - start < 120; usleep(100'000)) {
        if (attempt()) return true;
    }
    return false;
}

/// An X display in memory, with a mouse.
class Display {
public:
    Display() {
        // With -displayfd 1 the server prints its display number and a line end once it is ready,
        // so the line end means that the number is whole and clients may connect.
        EXPECT_TRUE(Eventually([this] { return _server.Output().ends_with('\n'); })) << _server.Errors();
    }

    std::string Command(const std::string& command) const {
        // With WAYLAND_DISPLAY left set, the game could open its window on the user's own desktop.
        return fmt::format("env -u WAYLAND_DISPLAY DISPLAY=:{} {}", std::stoi(_server.Output()), command);
    }
    bool Do(const std::string& actions) const { return Process(Command("xdotool " + actions)).Wait() == 0; }
    // The search fails while no such window is visible, which lets a caller wait for it.
    bool DoToWindow(const std::string& actions) const { return Do("search --onlyvisible --name Telvaro " + actions); }

    void Click(glm::ivec2 at) const { Do(fmt::format("mousemove {} {} click 1", at.x, at.y)); }
    void Drag(glm::ivec2 from, glm::ivec2 to) const {
        // The pauses keep press, move and release from falling into a single frame, and the last
        // one gives the drop time to take effect.
        Do(fmt::format("mousemove {} {} mousedown 1 sleep 0.2 mousemove {} {} sleep 0.2 mouseup 1 sleep 1", from.x,
                       from.y, to.x, to.y));
    }

    bool Shows(glm::ivec2 at, Color32 color) const {
        // The server's file ends with the pixels, as blue, green, red and a spare byte.
        std::ifstream file(_folder.Path("Xvfb_screen0"), std::ios::binary);
        // Counting back from the end spares knowing the header's length. For (0, 639) the offset
        // is (-1 * 640 + 0) * 4 = -2560, the start of the last row.
        file.seekg(((at.y - Height) * DisplayWidth + at.x) * 4, std::ios::end);
        const int blue = file.get(), green = file.get(), red = file.get();
        return std::abs(red - color.r) + std::abs(green - color.g) + std::abs(blue - color.b) < 20;
    }

private:
    // The folder is declared first because the server's command names it, and it is removed only
    // after the server has ended.
    ScratchFolder _folder;
    Process _server{fmt::format("Xvfb -displayfd 1 -nolisten tcp -noreset -nocursor -screen 0 {}x{}x24 -fbdir {}",
                                DisplayWidth, Height, _folder.Path(""))};
};

/// The same game without a window tells where things are and what they look like.
class Rehearsal {
public:
    Rehearsal() {
        // Places and colours carry over to the window only because both have the same size.
        _session.Options = {.Width = Width, .Height = Height};
        EXPECT_TRUE(_session.Launch(_error) && _session.Until("sound chest_slide")) << _error;
    }

    Session* operator->() { return &_session; }

    Vec2 Locate(std::string_view target) {
        _session.Wait(3);
        return Sight::Locate(target).value();
    }

    Color32 ColorAt(glm::ivec2 at) {
        Picture picture;
        _session.Wait(3);
        EXPECT_TRUE(_session.Render(picture, _error)) << _error;
        return picture.At(at.x, at.y);
    }

private:
    Session _session{InstalledPackOrExit()};
    std::string _error;
};

TEST(WindowTest, ADayIsPlayedWithTheMouseAndItsProgressSaved) {
    Rehearsal rehearsal;
    const Vec2 chest = rehearsal.Locate("Chest"), cell = rehearsal.Locate("Door1Offense");
    // The colour has to be taken while the cell is still empty, before any piece is dealt.
    const Color32 emptyCell = rehearsal.ColorAt(cell);
    rehearsal->Tap(chest);
    const Vec2 piece = rehearsal.Locate("Gear1"), battle = rehearsal.Locate("\"Battle\"");

    const Display display;
    const ScratchFolder dataHome;
    Process game(
        display.Command(fmt::format("XDG_DATA_HOME={} ALSOFT_DRIVERS=none ./telvaro --debug --seed 1 --size {}x{}",
                                    dataHome.Path(""), Width, Height)));
    // In the display's corner, window coordinates and mouse coordinates are the same.
    ASSERT_TRUE(Eventually([&] { return display.DoToWindow("windowmove 0 0"); })) << game.Errors();
    // The empty cell's colour appearing shows that the level is on screen and can be clicked.
    ASSERT_TRUE(Eventually([&] { return display.Shows(cell, emptyCell); }));

    // Clicks that come too early are lost, so opening and dragging are repeated until the cell
    // changes colour.
    ASSERT_TRUE(Eventually([&] {
        display.Click(chest);
        display.Drag(piece, cell);
        // Which weapon is dealt depends on when the chest is opened.
        return !display.Shows(cell, emptyCell);
    }));
    ASSERT_TRUE(Eventually([&] {
        display.Click(battle);
        return game.Output().find("Level_1:Wave_1:WaveStart") != std::string::npos;
    }));

    // A square window shows the game 480 pixels wide, between bars.
    display.DoToWindow(fmt::format("windowsize {} {}", DisplayWidth, Height));
    const auto isBlack = [&](int x) { return display.Shows({x, Height - 40}, {0, 0, 0, 255}); };
    // The bars are (640 - 480) / 2 = 80 pixels wide: columns 0 to 79 and 560 to 639 are black, 80
    // to 559 show the game.
    EXPECT_TRUE(Eventually([&] { return isBlack(79) && !isBlack(80) && !isBlack(559) && isBlack(560); }));

    // Status 0 means that the game handled the signal and left in good order; one killed by it
    // would give -1. The save is read only after this.
    EXPECT_EQ(game.Quit(), 0);
    EXPECT_EQ(game.Errors(), "");
    EXPECT_THAT(game.Output(), testing::HasSubstr("no sound device"));
    EXPECT_THAT(SaveText::Read(dataHome.Read("telvaro/save.toml")),
                testing::Optional(testing::Contains(testing::Key("curr_lvl_num"))));
}

}  // namespace
}  // namespace Telvaro

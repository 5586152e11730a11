#pragma once

#include <optional>

#include "playtest/session/LevelResult.h"

namespace Engine {
class Node;
}

namespace Telvaro {

class Session;

/// Plays levels by touch alone, knowing only what the screen tells.
class Player {
public:
    enum class Style {
        /// Opens each chest and goes to battle with nothing.
        Idle,
        /// Places, merges and swaps gear, rerolls while the coins last, and calls the heroes.
        Greedy,
    };

    Player(Session& session, Style style) : _session(session), _style(style) {}

    /// Plays until an end screen is up. Nothing if the game stalls first, or is in no level.
    std::optional<LevelResult> PlayLevel();
    /// Plays that many days and the nights between them, and stops at the last nightfall. False if the level ends
    /// first.
    bool PlayDays(int count);
    /// Waits for the chest, deals with it and presses Battle. False if an end screen comes instead, or nothing does.
    bool PlayDay();
    /// Sees the night out, from nightfall until the fight stops.
    bool PlayNight();
    /// Takes the end screen's plain reward and waits for the menu.
    bool LeaveEndScreen();

private:
    bool OpenChest();
    void ArrangeGear();
    /// Does nothing, and returns false, if a press would not reach the object now.
    bool Tap(Engine::Node& object);
    /// Waits a while for the object to take presses.
    bool TapWhenReady(Engine::Node& object);

    Session& _session;
    Style _style;
};

}  // namespace Telvaro

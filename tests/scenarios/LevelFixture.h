#pragma once

#include "game/data/WaveData.h"
#include "scenarios/ScenarioTest.h"

namespace Telvaro {

/// The real level with nights of one enemy each, which the test wins or loses at will.
class LevelFixture : public ScenarioTest {
protected:
    /// Launches the level and cuts it down to these nights; one that names no enemy gets a goblin.
    void StartLevel(std::vector<WaveData> nights = {{}, {}});
    static WaveData NightOf(std::string_view enemy);

    /// Waits for the day's chest, opens it, and waits until Battle can be pressed.
    void OpenChest();
    /// Plays the day, and returns in the frame in which the fight starts.
    void StartNight();
    /// Kills the enemy as soon as it joins, which ends the wave.
    void WinNight();
    /// Empties the base, and waits for the game-over screen.
    void LoseLevel();

    /// Steps until the condition holds, and returns the seconds that took.
    float Await(const std::function<bool()>& condition);
    /// When the trace first said this; negative if it never did.
    double TimeOf(std::string_view text);
    bool CanPress(std::string_view name);
};

}  // namespace Telvaro

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GearType.h"
#include "scenarios/ScenarioTest.h"

namespace Telvaro {

class Gear;
class GearCell;
class Loadout;

/// A level on its first day, whose chest holds six weapons. Every frame checks that no gear piece is lost or doubled.
class CampFixture : public ScenarioTest {
protected:
    struct Piece {
        GearType Type;
        int Level = 1;
    };

    CampFixture();

    /// Launches the level and returns as the chest starts to slide in.
    void StartDay();
    void OpenChest();
    /// Starts the day, opens the chest and turns the first pieces of the deck into these.
    std::vector<Gear*> Deal(std::initializer_list<Piece> pieces);
    /// Drags the piece to a target and lets it land.
    void Place(const Gear& gear, std::string_view target);
    /// Presses Battle and returns as the fight starts. Its one enemy takes its time.
    void StartLongNight();

    const std::vector<Gear*>& Deck();
    /// Counted from 1, as in the nodes' names.
    Loadout& Door(int number);
    GearCell& Cell(std::string_view name);

private:
    void CheckPlaces();
};

}  // namespace Telvaro

/*
 * Watches the soldiers that each door sends out: which gear they pick up, how often they come, and
 * what happens when none is free. Tests deal gear and place it in door cells, start a long night,
 * and follow soldiers with NextSoldier, which compares the units in play with those present when
 * it was called. SoldiersOf and WornBy read the live world, so their results hold for the current
 * step only.
 */
#include "game/level/camp/Loadout.h"

#include <algorithm>

#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/data/WaveProgressionData.h"
#include "game/foundation/SaveKeys.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/CharacterEquipper.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/GearCell.h"
#include "game/level/camp/LoadoutsManager.h"
#include "game/level/flow/ProgressionManager.h"
#include "scenarios/CampFixture.h"

namespace Telvaro {
namespace {

using enum GearType;

class LoadoutTest : public CampFixture {
protected:
    /// Steps until a soldier stands in the door who was not in play before; null if none comes in that time.
    Character* NextSoldier(int door, float seconds = 10) {
        // Soldiers already in play at the call do not count, so calling again waits for the one
        // after. One that has left before the call does count when it returns.
        const std::vector<Character*> before = SoldiersOf(door);
        Character* next = nullptr;
        Game.Until(
            [&] {
                for (Character* soldier : SoldiersOf(door)) {
                    if (std::count(before.begin(), before.end(), soldier) == 0) next = soldier;
                }
                return next != nullptr;
            },
            seconds);
        return next;
    }

    static std::vector<Character*> SoldiersOf(int door) {
        std::vector<Character*> units = Engine::GetWorld().FindAll<Character>();
        // Doors count from 1 here, but LoadoutIndex counts from 0: door 1 has index 0.
        std::erase_if(units, [door](Character* unit) { return !unit->IsInPlay() || unit->LoadoutIndex != door - 1; });
        return units;
    }

    static std::vector<std::string> WornBy(const Character& soldier) {
        std::vector<std::string> worn;
        for (const GearRenderer& slot : soldier.CharacterEquipper->m_EquipmentRenderers) {
            if (slot.Renderer->IsEnabled()) worn.push_back(slot.Renderer->m_Sprite->Name);
        }
        // Sorted, so a comparison does not depend on the order of the equipment slots.
        std::sort(worn.begin(), worn.end());
        return worn;
    }
};

TEST_F(LoadoutTest, SoldiersWearTheirOwnDoorsGearAndNoOther) {
    // The ids in the keys count from 0, so 1 and 3 open doors 2 and 4.
    Progress().SetInt("lvl_1_load_id_1", 1);
    Progress().SetInt("lvl_1_load_id_3", 1);
    const auto dealt = Deal({{Sword}, {S_DamageBoost}, {LongBow}, {NinjaMask}});
    Place(*dealt[0], "Door1Offense");
    Place(*dealt[1], "Door1Special");
    Place(*dealt[2], "Door2Offense");
    Place(*dealt[3], "Door2Defense");
    for (const int door : {1, 2, 4}) {
        // One soldier per door, so the first entry is the soldier to follow until the field is
        // empty.
        Door(door).m_HasSpawnCount = true;
        Door(door).m_SpawnCount = 1;
    }
    StartLongNight();
    ASSERT_TRUE(NextSoldier(1));
    const Character* soldiers[] = {SoldiersOf(1).at(0), SoldiersOf(2).at(0), SoldiersOf(4).at(0)};

    std::vector<std::vector<std::string>> worn(3);
    const auto allHaveLeft = [&] {
        for (std::size_t i = 0; i < worn.size(); ++i) {
            // Overwritten on each step while the soldier is in play, so what remains is what was
            // worn just before leaving.
            if (soldiers[i]->IsInPlay()) worn[i] = WornBy(*soldiers[i]);
        }
        return SoldiersOf(1).empty() && SoldiersOf(2).empty() && SoldiersOf(4).empty();
    };
    ASSERT_TRUE(Game.Until(allHaveLeft));
    // Door 4 has no gear, so its soldier must wear nothing. The damage boost of door 1 shows no
    // worn sprite, but its pickup is among the four sounds.
    EXPECT_EQ(worn, (decltype(worn){{"gear/sword/worn"}, {"gear/long_bow/worn", "gear/ninja_mask/worn"}, {}}));
    EXPECT_EQ(Recorded().Count("sound gear_pick"), 4);
}

TEST_F(LoadoutTest, PendingEquipEndsWithTheSoldiersLifeOrTheCellsPiece) {
    Place(*Deal({{Sword}})[0], "Door1Offense");
    StartLongNight();
    GearCell& cell = Cell("Door1Offense");
    const auto enterCell = [&] {
        Character* soldier = NextSoldier(1);
        // Returns when the soldier is near the cell's height, at a point where the pickup is
        // pending but not yet done.
        Game.Until([&] { return soldier->GetNode().Position().y < cell.GetNode().Position().y + 0.25f; });
        return soldier;
    };

    // The first soldier's life ends before the pickup; the second lives on, but the sword is taken
    // out of the cell. Neither may end up wearing it.
    enterCell()->ResetCharacter();
    const Character* second = enterCell();
    Gear& sword = *cell.GetGear();
    sword.BackToDeck();
    Play("wait 1");
    EXPECT_TRUE(WornBy(*second).empty());
    EXPECT_EQ(Recorded().Count("sound gear_pick"), 0);
}

TEST_F(LoadoutTest, SendsASoldierEachDelayButNeverTwoWithinASecond) {
    // The first soldier comes after the delay alone. For 0.4 s the later gaps grow to 1.4 s, while
    // a delay of 3 s stays at 3.
    const std::pair<float, double> cases[] = {{3.f, 3}, {0.4f, 1.4}};
    for (const auto& [delay, gap] : cases) {
        Deal({});
        Door(1).m_SpawnDelay = delay;
        StartLongNight();
        double last = Time::Now();
        for (const double expected : {double{delay}, gap, gap}) {
            ASSERT_TRUE(NextSoldier(1));
            // The exchange stores this arrival as the start of the next gap and hands back the
            // previous one.
            EXPECT_NEAR(Time::Now() - std::exchange(last, Time::Now()), expected, 0.1) << "delay " << delay;
        }
    }
}

TEST_F(LoadoutTest, WaitsForAFreeSoldierRatherThanPullOneOutOfPlay) {
    Deal({});
    Door(1).m_SpawnDelay = 1;
    StartLongNight();
    // Keeps everyone from walking off the field.
    Game.OnStep.Subscribe(&Door(1), [] {
        for (Character* soldier : SoldiersOf(1)) {
            Node& node = soldier->GetNode();
            if (node.Position().x > 1) node.LocalPosition.x -= 1;
        }
    });
    // A reference becomes null when the soldier's life ends, so a null among them means that
    // somebody was taken out of play to serve again.
    std::vector<Ref<const Engine::Object>> lives;
    // With a delay of 1 s, 3 s without a newcomer means that no free soldier is left.
    while (const Character* soldier = NextSoldier(1, 3)) {
        lives.emplace_back(&soldier->CurrentLife());
        ASSERT_EQ(std::count(lives.begin(), lives.end(), nullptr), 0);
    }
    ASSERT_FALSE(lives.empty());

    Character* freed = SoldiersOf(1).back();
    freed->ResetCharacter();
    // Freed before the call, the soldier is not among those already in play, so its return is
    // noticed. The wait grows with the number sent: after 8 lives it is 10 s.
    EXPECT_EQ(NextSoldier(1, static_cast<float>(lives.size()) + 2), freed);
}

TEST_F(LoadoutTest, DoorOpensForTheLevelThatIsBeingPlayedAndStaysOpenOnTheNextTry) {
    const Gear& sword = *Deal({{Sword}})[0];
    const int openingWave = ProgressionManager::Instance->GetCurrentWave().FindDoorIndex(1);
    // The index counts from 0 and the door opens for the day after its wave: index 3 is day 4, so
    // the label says day 5.
    EXPECT_EQ(Door(2).m_DayUnlockText->m_Text, "DAY\n" + std::to_string(openingWave + 2));

    // As after a level's last wave.
    Progress().SetInt(SaveKeys::CurrentLevelNumber, 2);
    LoadoutsManager::Instance->UnlockLoadout(1);
    Play("wait 0.7");
    // The door opens between 0.7 and 0.8 s after the call, and gear can be placed in it from then
    // on.
    EXPECT_TRUE(Door(2).IsLocked);
    Play("wait 0.1");
    Place(sword, "Door2Offense");
    EXPECT_EQ(Cell("Door2Offense").GetGear(), &sword);

    Launch("level");
    // Level 2 has no unlock of its own; going back to level 1 finds the door open.
    EXPECT_TRUE(Door(2).IsLocked);
    Progress().SetInt(SaveKeys::CurrentLevelNumber, 1);
    Launch("level");
    EXPECT_FALSE(Door(2).IsLocked);

    // Counted from 0, index 4 would be a fifth door, and the request is answered with one error.
    LoadoutsManager::Instance->UnlockLoadout(4);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Telvaro

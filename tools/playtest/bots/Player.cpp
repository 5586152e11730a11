/*
 * Plays a level day by day through touches on the screen. A greedy day opens the chest, drags gear
 * into cells, rerolls and presses Battle; a night waits for the fight to start and to stop,
 * calling heroes meanwhile. The waits go through Watch, which steps the session under a time
 * limit, so a stalled game ends in failure and not in a hang. The bot remembers nothing of the
 * level and reads the game's own objects instead, so a script can hand over by day or by night.
 */
#include "playtest/bots/Player.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "game/foundation/Constants.h"
#include "game/level/battle/Character.h"
#include "game/level/camp/Chest.h"
#include "game/level/camp/ChestManager.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/GearCell.h"
#include "game/level/flow/CombatManager.h"
#include "game/level/flow/GameManager.h"
#include "game/level/screens/GameOverUi.h"
#include "game/level/screens/HudUi.h"
#include "game/level/screens/LevelCompleteUI.h"
#include "game/level/screens/PreBattleUi.h"
#include "game/level/screens/RoulletUI.h"
#include "game/level/screens/SpecialCharacterButton.h"
#include "game/shell/widgets/ButtonPlus.h"
#include "playtest/bots/GearChoice.h"
#include "playtest/session/Session.h"
#include "playtest/session/Sight.h"

namespace Telvaro {

namespace {

/// The seconds between two looks at the screen.
constexpr float Glance = 0.25f;
/// Long enough for pieces to land, and for a door that is opening to finish.
constexpr float DealTime = 1.5f;
constexpr float MoveTime = 0.4f;
constexpr int RerollsPerDay = 2;
/// More than any deck is worth: it ends the day even if drags stop working.
constexpr int MovesPerDeck = 24;
constexpr float LongestNight = 300;

Vec2 ScreenCentre(Node& object) {
    return Sight::ScreenBounds(object).Centre();
}

/// Steps a glance at a time until the condition holds.
template <class Condition>
bool Watch(Session& session, float seconds, Condition condition) {
    // Checked before each step and not after the last: 1 s looks at 0, 0.25, 0.5 and 0.75 s.
    for (; seconds > 0; seconds -= Glance) {
        if (condition()) return true;
        session.Pass(Glance);
    }
    return false;
}

// A deck counts as dealt only once Battle can be pressed, not as soon as the panel shows.
bool IsDeckDealt() {
    const PreBattleUi& panel = *GameManager::Instance->m_PreBattleUi;
    return panel.IsShown() && panel.m_BattleButton->m_Interactable;
}

bool IsFighting() {
    return CombatManager::Instance && CombatManager::Instance->IsCombatRunning;
}

bool IsEnemyOnField() {
    const std::vector<Character*>& enemies = CombatManager::Instance->ActiveEnemyCharacters;
    return std::any_of(enemies.begin(), enemies.end(), [](const Character* enemy) {
        return enemy->GetNode().Position().x < Constants::CharacterMoveBoundXAbs;
    });
}

}  // namespace

std::optional<LevelResult> Player::PlayLevel() {
    // The answer is dropped, since it is false for a level that ended and for a stall alike; the
    // end screen tells them apart.
    PlayDays(std::numeric_limits<int>::max());
    return LevelResult::OnScreen();
}

bool Player::PlayDays(int count) {
    // A script may hand over in the middle of a night.
    if (IsFighting()) PlayNight();
    // Only the last day has no night after it: a count of 3 plays day, night, day, night, day.
    for (int day = 1; day < count; ++day) {
        if (!PlayDay() || !PlayNight()) return false;
    }
    return PlayDay();
}

bool Player::PlayDay() {
    if (!Watch(_session, Session::Patience, [] { return ChestManager::Instance != nullptr; })) return false;
    const PreBattleUi& panel = *GameManager::Instance->m_PreBattleUi;

    for (int rerolls = 0;; ++rerolls) {
        // A script may hand over a day whose chest is open already.
        if (!IsDeckDealt() && !OpenChest()) return false;
        if (_style == Style::Idle) break;
        ArrangeGear();
        // The count is tested before the tap, so two rerolls give at most three decks, and the
        // last one is arranged too. A button that takes no press ends the loop as well.
        if (rerolls == RerollsPerDay || !Tap(panel.m_RerollButton->GetNode())) break;
    }
    return TapWhenReady(panel.m_BattleButton->GetNode());
}

bool Player::PlayNight() {
    if (!GameManager::Instance) return false;
    const auto heroes = GameManager::Instance->m_HudUi->GetNode().GetAllInChildren<SpecialCharacterButton>();
    if (!Watch(_session, Session::Patience, IsFighting)) return false;
    // The condition does the work too: each glance taps the heroes that are ready, then tells
    // whether the fight is over.
    return Watch(_session, LongestNight, [&] {
        // A hero who finds nobody to fight walks off.
        const bool wantsHeroes = _style == Style::Greedy && IsEnemyOnField();
        for (const SpecialCharacterButton* hero : heroes) {
            if (wantsHeroes && hero->m_Button->m_Interactable) Tap(hero->m_Button->GetNode());
        }
        return !IsFighting();
    });
}

bool Player::LeaveEndScreen() {
    const std::optional<LevelResult> result = LevelResult::OnScreen();
    if (!result) return false;
    const GameManager& game = *GameManager::Instance;
    Node& button = result->Won ? game.m_levelCompleteUI->m_ClaimButton->GetNode()
                               : game.m_GameOverUi->GetNode().GetInChildren<RoulletUI>()->m_NoThanksButton->GetNode();
    return TapWhenReady(button) &&
           _session.Until([] { return Engine::GetScenes().ActiveIndex() == Constants::MAIN_MENU_SCENE_INDEX; });
}

bool Player::OpenChest() {
    // Watch's answer is dropped, since an end screen stops the taps just as a dealt deck does; the
    // check after it tells which came.
    Watch(_session, Session::Patience, [this] {
        Tap(ChestManager::Instance->m_Chest->GetNode());
        return IsDeckDealt() || LevelResult::OnScreen();
    });
    if (!IsDeckDealt()) return false;
    _session.Pass(DealTime);
    return true;
}

void Player::ArrangeGear() {
    for (int moves = 0; moves < MovesPerDeck; ++moves) {
        // Chosen anew for each drag, since the one before may have changed the deck and the cells.
        const std::optional<GearChoice> choice = GearChoice::Best();
        if (!choice) return;
        _session.Drag(ScreenCentre(choice->Piece->GetNode()), ScreenCentre(choice->Cell->GetNode()));
        _session.Pass(MoveTime);
    }
}

bool Player::Tap(Node& object) {
    const Vec2 centre = ScreenCentre(object);
    // The node itself must be the target, so anything else that takes a press at its centre turns
    // the tap down.
    if (Engine::GetPointer().TargetAt(centre) != &object) return false;
    _session.Tap(centre);
    return true;
}

bool Player::TapWhenReady(Node& object) {
    // Tap touches only when it returns true, which ends the wait, so the object is pressed once at
    // most.
    return Watch(_session, Session::Patience, [&] { return Tap(object); });
}

}  // namespace Telvaro

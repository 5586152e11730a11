/*
 * Plays one seeded run of the game and returns the first fault found, or an empty string. The seed
 * picks a row of the plan table and feeds one random stream, from which the frame rate, screens,
 * generated saves and disturbances are drawn. Run launches, swaps in the save and launches again,
 * lets a bot play ahead, then alternates disturbances with monkey spells. The watchdog holds the
 * fault that these steps share, and play goes on only while it is empty.
 */
#include "soak/Trial.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/services/SaveText.h"
#include "game/foundation/SaveKeys.h"
#include "game/level/battle/Health.h"
#include "game/level/flow/CombatManager.h"
#include "playtest/bots/Monkey.h"
#include "playtest/bots/Player.h"
#include "soak/PlayOn.h"
#include "soak/Saves.h"

namespace Telvaro {

using namespace Engine;

struct TrialPlan {
    // Fresh starts from no values at all and Practised from a single one, the try count; the other
    // two are generated from the trial's random stream.
    enum class Save { Fresh, Late, Absurd, Practised };

    std::string_view Name;
    /// Empty to launch as the game does.
    std::string_view Scene;
    Save From = Save::Fresh;
    /// The nights that a bot plays first, unless the level ends sooner.
    int HeadStart = 0;
    Player::Style Bot = Player::Style::Greedy;
    /// After each spell. It is what brings the monkey back to a menu, which it soon leaves for a level.
    float RelaunchChance = 0;
    /// After each spell that ends in a fight, the base falls. Left to itself it stands for longer than a trial lasts.
    float DefeatChance = 0;
    /// No way leads from there to a level.
    bool IsWorkbench = false;
};

namespace {

using enum TrialPlan::Save;

constexpr TrialPlan Plans[Trial::PlanCount] = {
    {.Name = "first launch"},
    {.Name = "late level", .From = Late, .RelaunchChance = 0.02f, .DefeatChance = 0.1f},
    {.Name = "first menu", .Scene = "menu", .RelaunchChance = 0.5f},
    {.Name = "late menu", .Scene = "menu", .From = Late, .RelaunchChance = 0.8f},
    {.Name = "absurd save", .Scene = "menu", .From = Absurd, .RelaunchChance = 0.1f, .DefeatChance = 0.5f},
    {.Name = "defeat", .From = Late, .HeadStart = 30, .Bot = Player::Style::Idle, .DefeatChance = 0.8f},
    {.Name = "full camp", .From = Late, .HeadStart = 12},
    {.Name = "last night", .From = Practised, .HeadStart = 29},
    {.Name = "arena", .Scene = "arena", .From = Late, .RelaunchChance = 0.05f, .IsWorkbench = true},
    {.Name = "gallery", .Scene = "gallery", .From = Late, .RelaunchChance = 0.05f, .IsWorkbench = true},
};

struct Display {
    int Width;
    int Height;
    Insets Unsafe;
};

const Display Displays[] = {
    {1080, 1920}, {1080, 2400, {.Top = 110, .Bottom = 60}}, {1536, 2048}, {720, 1680}, {360, 640}, {1440, 3120},
};

constexpr int FrameRates[] = {20, 24, 30, 45, 60, 90, 120, 144};
constexpr float SpellSeconds = 15;
constexpr float ResizeChance = 0.1f;
constexpr int LongestAbsence = 3 * 24 * 60 * 60;
/// After this many failures the chest gives its best, and the greedy bot wins the first level.
constexpr int PractisedTries = 15;

// Range leaves out its upper bound, so six displays give indexes 0 to 5.
template <class T, std::size_t Count>
const T& Pick(RandomStream& random, const T (&choices)[Count]) {
    return choices[random.Range(0, static_cast<int>(Count))];
}

}  // namespace

// Seed 1 takes row 0, and seed 12 takes (12 - 1) % 10 = 1, "late level". Adding or moving a draw
// from the stream changes what the later draws give for the same seed.
Trial::Trial(const AssetPack& assets, std::uint64_t seed)
    : _plan(Plans[(seed - 1) % PlanCount]), _random(seed), _session(assets) {
    _session.Options = {.Seed = seed, .Fps = Pick(_random, FrameRates), .TracesLabels = false};
    _session.Host.IsEditor = _random.Value() < 0.3f;
}

std::string Trial::Run(float seconds) {
    const auto isWell = [this] { return _watchdog.Fault().empty(); };
    PickScreen();
    Launch(_plan.Scene);
    if (isWell()) LoadSave();
    if (isWell()) PlayHeadStart();
    // With 40 seconds the spells last 15, 15 and 10. Disturb comes first, so even the first spell
    // may follow a relaunch.
    for (; seconds > 0 && isWell(); seconds -= SpellSeconds) {
        Disturb();
        if (isWell()) PlaySpell(std::min(seconds, SpellSeconds));
    }
    // PlayOn needs a start from which a level can be reached, so a workbench is left first.
    if (isWell() && _plan.IsWorkbench) Launch({});
    if (isWell() && !PlayOn(_session)) _watchdog.Report("the game cannot be played on");
    return _watchdog.Fault();
}

std::string Trial::Describe() const {
    return fmt::format("{}, {} fps", _plan.Name, _session.Options.Fps);
}

void Trial::Launch(std::string_view scene) {
    _session.Options.Scene = scene;
    // Relaunches get seeds of their own, which still follow from the trial's seed.
    _session.Options.Seed = _random.Next();
    if (std::string error; !_session.Launch(error)) _watchdog.Report(error);
}

void Trial::LoadSave() {
    Store::Values save;
    if (_plan.From == Late) save = Saves::LateGame(_random);
    if (_plan.From == Absurd) save = Saves::Absurd(_random);
    if (_plan.From == Practised) save.emplace(SaveKeys::CurrentLevelTryCount, PractisedTries);
    // The store is swapped while no game runs, so the next launch starts from the new values. A
    // Fresh plan swaps in an empty set.
    _session.Quit();
    _session.Host.Progress.Replace(std::move(save));
    Launch(_plan.Scene);
}

void Trial::PlayHeadStart() {
    Player player(_session, _plan.Bot);
    for (int night = 0; night < _plan.HeadStart; ++night) {
        if (player.PlayDay() && player.PlayNight()) continue;
        // Play also stops when the level ends, which is no fault if its result is on screen.
        if (!LevelResult::OnScreen()) _watchdog.Report("the bot is stuck");
        return;
    }
    // The monkey might strip the camp, and would then never see a victory.
    if (_plan.From == Practised && player.PlayDay()) _session.Pass(1);
}

void Trial::PlaySpell(float seconds) {
    Object spell;
    // Frames count by their fixed length, 1/20 = 0.05 s at 20 fps. The subscription belongs to a
    // local object, whose life is this one spell; the head start is played without it.
    _session.OnStep.Subscribe(&spell, [this] { _coverage.CountFrame(1.0 / _session.Options.Fps); });
    Monkey(_session).Play(seconds);
}

void Trial::Disturb() {
    if (_random.Value() < ResizeChance) PickScreen();
    const CombatManager* combat = CombatManager::Instance;
    if (combat && combat->IsCombatRunning && _random.Value() < _plan.DefeatChance) {
        combat->PlayerHp->TakeDamage(combat->PlayerHp->CurrentHealth());
    }
    if (_random.Value() >= _plan.RelaunchChance) return;

    _session.Quit();
    Store& progress = _session.Host.Progress;
    // The values pass through text as they would between two runs of the game. If that fails, the
    // game stays closed and the fault ends the trial.
    std::optional<Store::Values> saved = SaveText::Read(SaveText::Write(progress.All()));
    if (!saved) return _watchdog.Report("the save cannot be read back");
    progress.Replace(std::move(*saved));
    _session.Host.LaunchTime.Seconds += _random.Range(0, LongestAbsence);
    Launch(_plan.Scene);
}

void Trial::PickScreen() {
    const Display& display = Pick(_random, Displays);
    _session.Options.Width = display.Width;
    _session.Options.Height = display.Height;
    _session.Options.Unsafe = display.Unsafe;
    // The options serve the next launch; a game that already runs has to be told directly.
    if (_session.IsRunning()) _session.GetRuntime().SetScreen(display.Width, display.Height, display.Unsafe);
}

}  // namespace Telvaro

/*
 * Has a bot play a range of levels in one session and reports each night. PlayCampaign launches
 * the session anew for every try, while a NightWatch follows its steps and collects the records.
 * These are reported after the try, once its outcome is known.
 */
#include "balance/Campaign.h"

#include <fmt/core.h>

#include "game/foundation/SaveKeys.h"
#include "game/level/battle/Health.h"
#include "game/level/flow/CombatManager.h"
#include "playtest/session/Session.h"

namespace Telvaro {

namespace {

/// Times each night, and counts what it costs the base.
class NightWatch : public Engine::Object {
public:
    std::vector<NightRecord> Nights;

    NightWatch(Session& session, NightRecord heading) : _current(heading) {
        session.OnStep.Subscribe(this, &NightWatch::Look);
    }

private:
    void Look() {
        const CombatManager* combat = CombatManager::Instance;
        if (!combat) return;
        const int health = combat->PlayerHp->CurrentHealth();
        if (combat->IsCombatRunning) {
            // Zero seconds mark a night that has yet to begin, so health is noted on its first
            // step only.
            if (_current.Seconds == 0) _healthAtDusk = health;
            _current.Seconds += Time::Delta();
        } else if (_current.Seconds > 0) {
            // The first step after combat closes the night, and resetting the seconds keeps it
            // from being counted again. Health of 20 at dusk and 17 now make 3 escapes.
            ++_current.Night;
            _current.Escapes = _healthAtDusk - health;
            Nights.push_back(_current);
            _current.Seconds = 0;
        }
    }

    NightRecord _current;
    int _healthAtDusk = 0;
};

}  // namespace

std::string PlayCampaign(const Engine::AssetPack& assets, const CampaignOptions& options, std::uint64_t seed,
                         const std::function<void(const NightRecord&)>& report) {
    Session session(assets);
    session.Options = {.Scene = "level", .Fps = options.Fps, .TracesLabels = false};
    Engine::Store& progress = session.Host.Progress;
    // Each launch draws its own seed from the campaign's, so tries differ but a campaign can be
    // repeated.
    Engine::RandomStream launchSeeds(seed);
    Player player(session, options.Style);

    // Whoever has got past the first level has met both heroes.
    if (options.FirstLevel > 1) {
        progress.SetInt(SaveKeys::GrimholtRevealed, 1);
        progress.SetInt(SaveKeys::VorstagRevealed, 1);
    }
    for (int level = options.FirstLevel; level <= options.LastLevel; ++level) {
        progress.SetInt(SaveKeys::CurrentLevelNumber, level);
        // Reset for each level, not for each try.
        progress.SetInt(SaveKeys::CurrentLevelTryCount, 0);
        for (int attempt = 1; attempt <= options.MostTries; ++attempt) {
            std::string error;
            session.Options.Seed = launchSeeds.Next();
            // Errors found after the try must be its own.
            session.Host.Recorded.Clear();
            if (!session.Launch(error)) return error;

            // A new watch for each try starts the nights from 1 again.
            NightWatch watch(session, {.Seed = seed, .Level = level, .Try = attempt});
            const std::optional<LevelResult> result = player.PlayLevel();
            if (!result || !player.LeaveEndScreen()) {
                return fmt::format("level {} stalled on try {}, after night {}", level, attempt, watch.Nights.size());
            }
            if (const auto errors = session.Host.Recorded.Details("error"); !errors.empty()) return errors.front();

            // The last night decided the try; the earlier ones stay Survived. This relies on at
            // least one night having ended.
            watch.Nights.back().Outcome = result->Won ? NightRecord::End::Won : NightRecord::End::Lost;
            for (const NightRecord& night : watch.Nights) report(night);
            if (result->Won) break;
        }
    }
    return {};
}

}  // namespace Telvaro

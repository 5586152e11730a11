#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "playtest/bots/Player.h"

namespace Engine {
class AssetPack;
}

namespace Telvaro {

/// One night of one try. It is plain bytes, to travel between processes.
struct NightRecord {
    enum class End : std::uint8_t { Survived, Lost, Won };

    std::uint64_t Seed = 0;
    int Level = 0;
    int Try = 0;
    int Night = 0;
    float Seconds = 0;
    /// The enemies that got past the fence.
    int Escapes = 0;
    End Outcome = End::Survived;
};

struct CampaignOptions {
    int FirstLevel = 1;
    int LastLevel = 10;
    /// After this many losses the player is moved on to the next level.
    int MostTries = 8;
    int Fps = 60;
    Player::Style Style = Player::Style::Greedy;
};

/// Plays the levels in turn with one save, retrying each, and reports every night. Returns what went wrong, or nothing.
std::string PlayCampaign(const Engine::AssetPack& assets, const CampaignOptions& options, std::uint64_t seed,
                         const std::function<void(const NightRecord&)>& report);

}  // namespace Telvaro

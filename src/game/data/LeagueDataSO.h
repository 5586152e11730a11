#pragma once

#include <string>
#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

struct AvatarsDB;
struct NamesDB;

/// One row of a league table.
struct RankData {
    int Number = 0;
    std::string Username;
    const Sprite* Avatar = nullptr;
};

/// A league table of made-up opponents around the player. Ranks count from 1.
class LeagueDataSO {
public:
    /// Each holds at least one opponent's entry.
    const NamesDB* m_NamesDB = nullptr;
    const AvatarsDB* m_AvatarsDB = nullptr;
    std::string LeagueName;
    const Sprite* LeagueImage = nullptr;
    int PlayerRankNumber = 0;

    int TotalRanks() const { return static_cast<int>(_rankDataStorage.size()); }
    const std::vector<RankData>& RankDataStorage() const { return _rankDataStorage; }
    /// Null for a rank outside the table.
    const RankData* GetRank(int rank) const;

    /// Does nothing if the player's rank lies past the new table's end; a rank before its start leaves the player out.
    void CreateNewRanking(int totalRanks, int playerRank);
    /// Puts the player last and deals the opponents again.
    void ResetExistingRanking();
    /// Moves the player up, and those passed one row down. Any other move is ignored.
    void MovePlayerData(int newRank);

private:
    void ResetNames();
    void ResetAvatars();

    std::vector<RankData> _rankDataStorage;
};

}  // namespace Telvaro

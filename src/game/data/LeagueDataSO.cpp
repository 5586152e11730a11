/*
 * Fills a league table from the pools of names and avatars and moves the player through it. Row
 * `rank - 1` holds each rank; numbers stay with their rows while names and avatars change places.
 */
#include "game/data/LeagueDataSO.h"

#include <utility>

#include "game/data/AvatarsDB.h"
#include "game/data/NamesDB.h"

namespace Telvaro {

namespace {

template <class T>
const T& Wrapped(const std::vector<T>& pool, int index) {
    // Starts over when the pool runs out: index 7 in a pool of 5 gives entry 2. An empty pool
    // would divide by zero.
    return pool[static_cast<std::size_t>(index) % pool.size()];
}

}  // namespace

const RankData* LeagueDataSO::GetRank(int rank) const {
    return rank >= 1 && rank <= TotalRanks() ? &_rankDataStorage[rank - 1] : nullptr;
}

void LeagueDataSO::CreateNewRanking(int totalRanks, int playerRank) {
    if (playerRank > totalRanks) return;
    PlayerRankNumber = playerRank;
    _rankDataStorage.clear();
    for (int i = 0; i < totalRanks; ++i) {
        _rankDataStorage.push_back({i + 1, Wrapped(m_NamesDB->Names, i), Wrapped(m_AvatarsDB->Avatars, i)});
    }
    if (playerRank >= 1) {
        // Replaces the opponent just dealt to this row, whose pool entry is thus passed over.
        _rankDataStorage[playerRank - 1] = {playerRank, m_NamesDB->PlayerName, m_AvatarsDB->PlayerAvatar};
    }
}

void LeagueDataSO::ResetExistingRanking() {
    // Must come first, as both resets find the player's row by this number.
    PlayerRankNumber = TotalRanks();
    ResetNames();
    ResetAvatars();
}

void LeagueDataSO::MovePlayerData(int newRank) {
    if (newRank < 1 || PlayerRankNumber > TotalRanks()) return;
    // From 5 to 3, the player swaps with row 4, then row 3; their opponents end in rows 5 and 4.
    for (; PlayerRankNumber > newRank; --PlayerRankNumber) {
        RankData& player = _rankDataStorage[PlayerRankNumber - 1];
        RankData& above = _rankDataStorage[PlayerRankNumber - 2];
        std::swap(player.Username, above.Username);
        std::swap(player.Avatar, above.Avatar);
    }
}

void LeagueDataSO::ResetNames() {
    int next = 0;
    for (RankData& row : _rankDataStorage) {
        // `next` advances only for opponents, so the player's row uses up no name.
        row.Username = row.Number == PlayerRankNumber ? m_NamesDB->PlayerName : Wrapped(m_NamesDB->Names, next++);
    }
}

void LeagueDataSO::ResetAvatars() {
    int next = 0;
    for (RankData& row : _rankDataStorage) {
        row.Avatar = row.Number == PlayerRankNumber ? m_AvatarsDB->PlayerAvatar : Wrapped(m_AvatarsDB->Avatars, next++);
    }
}

}  // namespace Telvaro

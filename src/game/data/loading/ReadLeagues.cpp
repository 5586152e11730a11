/*
 * Reads the names and avatars that the leagues share, then the leagues themselves. Each league
 * points to those shared lists and draws its ranking from them, so they must be filled first.
 */
#include "game/data/loading/ReadCatalogue.h"

namespace Telvaro {

namespace {

void ReadLeague(const DataValue& table, LeagueDataSO& league) {
    table["name"].Into(league.LeagueName);
    table["badge"].Into(league.LeagueImage);

    // Starting at 1 keeps the range for player_rank valid even if ranks cannot be read. With 20
    // ranks, the player may stand from 1 to 20.
    int ranks = 1;
    int playerRank = 0;
    table["ranks"].Into(ranks, {1, 1000});
    table["player_rank"].Into(playerRank, {1, static_cast<double>(ranks)});
    // A ranking is created only if there are names and avatars to fill it with.
    if (!league.m_NamesDB->Names.empty() && !league.m_AvatarsDB->Avatars.empty()) {
        league.CreateNewRanking(ranks, playerRank);
    }
}

}  // namespace

void ReadLeagues(DataReader& reader, Catalogue& catalogue) {
    const DataValue file = reader.Open("leagues.toml");
    file["player_name"].Into(catalogue.Names.PlayerName);
    file["player_avatar"].Into(catalogue.Avatars.PlayerAvatar);
    for (const DataValue& avatar : file["avatars"].Items(1)) avatar.Into(catalogue.Avatars.Avatars.emplace_back());

    const DataValue names = file["names"];
    if (std::string words; names.Into(words)) {
        catalogue.Names.AddNames(words);
        names.Require(!catalogue.Names.Names.empty(), "needs a name");
    }

    for (const DataValue& table : file["leagues"].Entries(1)) {
        LeagueDataSO& league = catalogue.Leagues.Add(table.Key());
        league.m_NamesDB = &catalogue.Names;
        league.m_AvatarsDB = &catalogue.Avatars;
        ReadLeague(table, league);
    }
}

}  // namespace Telvaro

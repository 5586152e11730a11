/*
 * Shows a scrolling ranking table and a rank-up ceremony, each set off by a command button.
 * AddTable builds rows for the ranks around the player plus one hidden spare, and LeagueTable
 * fills them from the league it holds. A climb swaps the player's row for the spare, animates both
 * and then refills the rows. The ceremony sits on the popups canvas and is independent of the
 * table, taking just the names and images of two leagues.
 */
#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "game/data/Catalogue.h"
#include "game/foundation/Helper.h"
#include "game/menu/RankUpUi.h"
#include "game/menu/RankingCard.h"
#include "game/menu/RankingUI.h"
#include "game/scenes/menu/TabPage.h"
#include "game/scenes/workbench/GalleryPages.h"

namespace Telvaro {

namespace {

/// Keeps a list of rows in step with its own copy of a league, and moves the player up through it.
class LeagueTable : public Component {
public:
    LeagueDataSO m_League;
    /// One per rank from `m_FirstRank` on, and a spare, which stands in for the player's during a climb.
    std::vector<RankingCard*> m_Rows;
    RankingCard* m_Spare = nullptr;
    // Ties rows to ranks: the row at index i shows rank m_FirstRank + i. With a first rank of 5,
    // rank 8 is at index 3.
    int m_FirstRank = 1;
    Engine::ScrollView* m_View = nullptr;

    void Climb(int places) {
        const int from = m_League.PlayerRankNumber - m_FirstRank;
        // Stops at the table's top row, which need not be rank 1. From index 1, a climb of 2
        // places gives max(0, -1) = 0.
        const int to = std::max(0, from - places);
        // Ignores a climb while one is running, because the row that would serve as the spare may
        // still be shrinking. It also ends here when the player is already in the top row.
        if (_climb.IsAlive() || to == from) return;
        m_League.MovePlayerData(m_FirstRank + to);

        RankingCard* left = m_Rows[from];
        // Takes the spare and parks the player's old row in its place, so there is again exactly
        // one spare for the next climb.
        RankingCard* reached = std::exchange(m_Spare, left);
        // Since to is less than from, the erase does not shift the insertion point. With rows A B
        // C D, from 3 and to 1, the result is A S B C, where S is the former spare; the row count
        // stays the same.
        m_Rows.erase(m_Rows.begin() + from);
        m_Rows.insert(m_Rows.begin() + to, reached);

        left->MakeInvisible();
        left->Shrink(static_cast<int>(m_Rows.size()));
        // Hidden and shrunk before it is activated, so that the row does not flash up at full size
        // in its new place.
        reached->MakeInvisible();
        reached->SetToShrinkSize();
        reached->GetNode().SetSiblingIndex(to);
        reached->GetNode().SetActive(true);
        // Arrive runs once the row has expanded. The last 0.3 keeps the sequence alive during the
        // pop, so centring goes on and a new climb is still refused.
        _climb = NewSequence().Wait(reached->Expand()).Call([this, reached] { Arrive(*reached); }).Wait(0.3f);
    }

private:
    // Waits for the first frame because AddTable sets the league, the view and the rows only after
    // the component has been added.
    void OnFirstFrame() override { Sync(); }

    void OnFrame() override {
        // Rows grow and shrink during a climb, which shifts the player's row, so the view follows
        // it each frame. Afterwards the list is left free to scroll.
        if (_climb.IsAlive()) CentreOnPlayer();
    }

    void Arrive(RankingCard& row) {
        // Refills the rows before this one becomes visible, as until now it has not been given the
        // data of its new rank.
        Sync();
        row.MakeVisible();
        Helper::DoPop(row.m_CardBackground->GetNode(), 1.1f, 1);
    }

    void Sync() {
        int rank = m_FirstRank;
        for (const RankingCard* row : m_Rows) {
            const RankData& data = *m_League.GetRank(rank++);
            row->Setup(data.Number, data.Username, data.Avatar, data.Number == m_League.PlayerRankNumber);
        }
        CentreOnPlayer();
    }

    // The player's rank must lie within the table, or the index falls outside m_Rows. Climb keeps
    // to this by stopping at row 0.
    void CentreOnPlayer() { m_View->CentreOn(*m_Rows[m_League.PlayerRankNumber - m_FirstRank]->m_Rect); }

    Sequence _climb;
};

RankingCard& AddRankRow(RectNode& list) {
    RectNode& row = AddRect(list, {.name = "Rank", .at = Centre(), .size = {900, 130}});
    auto& card = row.Add<RankingCard>();
    card.m_Rect = &row;
    card.m_ParentRect = &list;
    card.m_DefaultBg = Art(Theme::Neutral.Box);
    card.m_PlayerBg = Art(Theme::Spend.Box);
    card.m_CardBackground =
        &AddImage(row, {.name = "Background", .sprite = Theme::Neutral.Box, .at = Fill({.Top = -8, .Bottom = -12})});

    Node& face = card.m_CardBackground->GetNode();
    card.m_RankText =
        &AddLabel(face, {.name = "Number", .style = Theme::Heading, .at = Left(30, 10), .size = Vec2(110, 60)});
    Node& frame =
        AddImage(face, {.sprite = "ui/circle", .color = Theme::PlumShade, .at = Left(150, 9), .size = Vec2(104)})
            .GetNode();
    card.m_AvatarImage = &AddImage(frame, {.name = "Avatar", .size = Vec2(100)});
    card.m_NameText = &AddLabel(
        face,
        {.name = "Name", .style = Theme::Heading, .at = Fill({290, 0, 40, 20}), .align = Engine::TextAlign::Left});
    return card;
}

LeagueTable& AddTable(Node& area, const LeagueDataSO& league) {
    auto& panel = AddPanel<RankingUI>(area, {.name = "Ranking", .at = Fill({.Top = 190, .Bottom = 210})});
    RectNode& title = AddRow(ContentOf(panel), {.name = "League", .at = Top(), .size = {1000, 170}});
    AddImage(title, {.size = Vec2(210, 170)}).m_Sprite = league.LeagueImage;
    AddLabel(title, {.text = league.LeagueName, .style = Theme::Title});

    Node& well =
        AddImage(ContentOf(panel), {.name = "Well", .sprite = "ui/well", .at = Fill({50, 190, 50, 0})}).GetNode();
    RectNode& window = AddRect(well, {.name = "Window", .at = Inset(10)});
    RectNode& list = AddScrollingColumn(window, 30);

    auto& table = panel.GetNode().Add<LeagueTable>();
    table.m_League = league;
    table.m_View = window.Get<Engine::ScrollView>();
    // Both ends are clamped to real ranks, so a player near the top or bottom gets fewer rows.
    // With 3 cards before the player, say, rank 2 gives max(1, -1) = 1.
    table.m_FirstRank = std::max(1, league.PlayerRankNumber - RankingUI::SPARE_CARDS_BEFORE_PLAYER);
    const int lastRank = std::min(league.TotalRanks(), league.PlayerRankNumber + RankingUI::SPARE_CARDS_AFTER_PLAYER);
    for (int rank = table.m_FirstRank; rank <= lastRank; ++rank) table.m_Rows.push_back(&AddRankRow(list));
    // Added to the list but kept out of m_Rows, so Sync passes it over until a climb brings it in.
    table.m_Spare = &AddRankRow(list);
    table.m_Spare->GetNode().SetActive(false);
    return table;
}

// The image and name pointers are taken by reference, so the badge writes straight into the
// caller's fields. One scale sizes the whole badge: 0.85 makes it 510 by 289.
RectNode& AddLeagueBadge(Node& parent, Placement at, float scale, Image*& image, Label*& name) {
    RectNode& badge = AddRect(parent, {.name = "LeagueBadge", .at = at, .size = Vec2(600, 340) * scale});
    image = &AddImage(badge, {.at = Top(), .size = Vec2(320, 260) * scale});
    name = &AddLabel(badge, {.style = Theme::Heading.Sized(56 * scale), .at = Bottom()});
    return badge;
}

RankUpUi& AddRankUp(Node& canvas) {
    auto& ceremony = canvas.AddRect("RankUp").Stretch().Add<RankUpUi>();
    RectNode& main = AddRect(ceremony.GetNode(), {.name = "Ceremony"});
    // Parks the ceremony far from the centre, out of view, until it is moved through m_MainRect.
    main.SetAnchoredPosition({0, -4000});
    ceremony.m_MainRect = &main;
    AddBackdrop(main, {.top = Theme::Violet, .bottom = Theme::Midnight}).BlocksInput = true;

    // The new badge lands far below this rectangle's middle.
    RectNode& stage = AddRect(main, {.name = "Stage", .at = Centre(0, 200)});
    ceremony.m_Particle = &AddConfetti(main);
    ceremony.m_OldLeagueRect =
        &AddLeagueBadge(stage, Centre(0, 320), 0.85f, ceremony.m_OldLeagueImage, ceremony.m_OldLeagueText);
    ceremony.m_RankUpText =
        &AddLabel(stage, {.text = "RANK UP!", .style = Theme::Display.Sized(150), .at = Centre(0, -40)});
    ceremony.m_NewLeagueRect = &AddRect(stage, {.name = "NewLeague", .at = Centre()});
    AddRays(*ceremony.m_NewLeagueRect, {.at = Centre(0, -40)});
    AddLeagueBadge(*ceremony.m_NewLeagueRect, Centre(0, -90), 1.25f, ceremony.m_NewLeagueImage,
                   ceremony.m_NewLeagueText);
    ceremony.m_UnlockedTextRect = &AddLabel(stage, {.text = "New league unlocked", .style = Theme::Heading}).GetRect();
    return ceremony;
}

}  // namespace

void BuildLeaguePage(const GalleryPage& page) {
    AssetList<LeagueDataSO>& leagues = GetCatalogue().Leagues;
    const LeagueDataSO& current = leagues[0];
    // With a single league, 1 % 1 = 0 makes the next league the current one again; with two or
    // more it is entry 1. The list must not be empty.
    const LeagueDataSO& next = leagues[1 % leagues.size()];
    LeagueTable& table = AddTable(page.Area, current);
    RankUpUi& ceremony = AddRankUp(page.Popups);

    const auto rankUp = [&ceremony, &current, &next] {
        ceremony.Show(current.LeagueName, current.LeagueImage, next.LeagueName, next.LeagueImage);
    };
    AddCommands(page.Area,
                {{"Climb", [&table] { table.Climb(2); }, Theme::Confirm}, {"Rank up", rankUp, Theme::Premium}});
}

}  // namespace Telvaro

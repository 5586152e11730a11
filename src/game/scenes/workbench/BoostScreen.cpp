/*
 * Builds the boost screen as a hidden panel and wires its widgets into the components that run it.
 * AddBoostScreen puts together a wave header, two mirrored cards, a row of stat blocks and the
 * bottom buttons, and stores pointers to them in BoostStatUi. The order counts: the level is
 * chosen and InitWave has run before the header is built from it, and both cards must exist before
 * AddOpening takes their nodes as animation joints.
 */
#include "engine/graphics/Animator.h"
#include "game/data/Catalogue.h"
#include "game/prototype/screens/BoostCardUi.h"
#include "game/prototype/screens/BoostStatUi.h"
#include "game/prototype/screens/StatBlockUi.h"
#include "game/prototype/screens/WaveInfoUi.h"
#include "game/scenes/workbench/Workbench.h"
#include "game/shell/widgets/BreathingObject.h"
#include "game/shell/widgets/EconomyButton.h"

namespace Telvaro {

namespace {

constexpr Vec2 PickSize{380, 140};

WaveInfoUi& AddWaveHeader(Node& parent, const WaveProgressionData& level) {
    constexpr float RowWidth = 900;
    RectNode& header = AddRect(parent, {.name = "WaveHeader", .at = Centre(0, 660), .size = {1000, 240}});
    auto& info = header.Add<WaveInfoUi>();
    info.m_LevelDataSo = &level;
    info.m_WaveText = &AddRibbon(header, {.sprite = "ui/ribbon_violet", .at = Top(), .width = 940});
    info.m_ActiveColor = Theme::Gold;
    info.m_InactiveColor = Theme::PlumLight;

    // One wave's share of the row, so five waves give 900 / 5 = 180. The level needs at least one
    // wave, as the count is the divisor.
    const float step = RowWidth / static_cast<float>(level.GetTotalWaveCount());
    // The dots are 18 wide, so a gap of step - 18 puts their centres exactly one step apart: 162
    // between dots at five waves.
    RectNode& row = AddRow(header, {.name = "Waves", .at = Bottom(), .size = {RowWidth, 60}, .spacing = step - 18});
    for (int i = 0; i < level.GetTotalWaveCount(); ++i) {
        info.m_WaveImages.push_back(&AddImage(row, {.sprite = "ui/circle", .size = Vec2(18)}));
    }
    // Starts the ring around the first dot. With five waves the offset is (180 - 900) / 2 = -360,
    // and the dots' centres run from -360 to 360. Change the dot size or the spacing and this must
    // follow.
    info.m_CircleImage = &AddImage(header, {.name = "Circle",
                                            .sprite = "ui/ring",
                                            .color = Theme::GoldLight,
                                            .at = Bottom(8, (step - RowWidth) / 2),
                                            .size = Vec2(44)});
    return info;
}

// Both cards come from here. The side goes only into node names, so "Left" gives LeftCard,
// TakeLeft, WatchLeft and AboutLeft, while x and color set the cards apart.
BoostCardUi& AddCard(Node& parent, const std::string& side, float x, Color color) {
    Node& face =
        AddImage(
            parent,
            {.name = side + "Card", .sprite = "ui/card", .color = color, .at = Centre(x, 190), .size = Vec2(460, 620)})
            .GetNode();
    auto& card = face.Add<BoostCardUi>();
    card.m_BoostConfirmSound = "confirm";
    AddRays(face, {.color = Colors::White, .at = Centre(0, 110), .size = 380});
    card.m_MainIcon = &AddImage(face, {.name = "Powerup", .at = Centre(0, 110), .size = Vec2(180)});
    card.m_StatText =
        &AddLabel(face, {.name = "Bonus", .style = Theme::Heading, .at = Centre(0, -70), .size = Vec2(400, 60)});

    card.m_FreeButton = &AddButton(face, {.name = "Take" + side, .text = "Free", .at = Bottom(40), .size = PickSize});
    // Has the same place and size as the free button, so the two overlap exactly whenever both are
    // shown.
    card.m_FreeAdButton = &AddAdButton(
        face, {.name = "Watch" + side, .text = "Get", .look = Theme::Spend, .at = Bottom(40), .size = PickSize});
    card.m_DonePanel =
        &AddImage(face, {.name = "Done", .sprite = "icons/check", .at = Bottom(52), .shown = false}).GetNode();

    card.m_DetailsPanel =
        &AddImage(face,
                  {.name = "Details", .sprite = "ui/card_parchment", .at = Fill({24, 24, 24, 290}), .shown = false})
             .GetNode();
    card.m_DetailsText =
        &AddLabel(*card.m_DetailsPanel, {.style = Theme::Ink, .at = Fill({30, 60, 30, 30}), .wraps = true});
    card.m_DetailsButton = &AddRoundButton(
        face, {.name = "About" + side, .icon = "icons/info", .at = TopRight(-16, -26), .size = 130, .sound = "click"});
    return card;
}

StatBlockUi& AddStatBlock(Node& row, const PowerupData* powerup) {
    Node& plate = AddImage(row, {.name = "Stat", .sprite = "ui/plate", .size = Vec2(228, 270)}).GetNode();
    auto& block = plate.Add<StatBlockUi>();
    block.m_PowerUp = powerup;
    block.m_Icon = &AddImage(plate, {.name = "Icon", .at = Top(26), .size = Vec2(96)});
    block.m_StatName = &AddLabel(plate, {.name = "Name", .style = Theme::Note, .at = Top(130), .size = Vec2(200, 40)});
    block.m_Value =
        &AddLabel(plate, {.name = "Value", .style = Theme::Heading, .at = Bottom(36), .size = Vec2(200, 60)});
    return block;
}

/// The cards swing in from both sides.
Animator& AddOpening(BoostStatUi& screen) {
    using Channel = Engine::AnimationClip::Channel;
    Engine::AnimationClip clip{.Name = BoostStatUi::OpeningState, .Duration = 0.6f};
    for (const int joint : {0, 1}) {
        // Mirrors the motion: joint 0 gets -1 and joint 1 gets 1, so one card starts at -700 and
        // the other at 700.
        const float side = joint == 0 ? -1 : 1;
        // Runs a little past the resting value before settling: joint 1 goes from 700 to -14 at
        // 0.4 and to 0 at 0.6. The last key falls on the clip's Duration, so a longer track needs
        // a longer clip.
        clip.Tracks.push_back({joint, Channel::X, {{0, side * 700}, {0.4f, side * -14}, {0.6f, 0}}});
        clip.Tracks.push_back({joint, Channel::Angle, {{0, side * -20}, {0.4f, side * 3}, {0.6f, 0}}});
    }
    auto& animator = screen.GetNode().Add<Animator>();
    // The arguments are a count and a value, giving a vector with one copy of the clip. Tracks
    // must be added before this line, since later changes to the local clip would not reach the
    // copy.
    animator.m_Clips = std::make_shared<const std::vector<Engine::AnimationClip>>(1, clip);
    // The order must match the joint numbers in the tracks, 0 for left and 1 for right. Swapped,
    // each card would come in from the opposite side.
    animator.m_Joints = {&screen.m_LeftCard->GetNode(), &screen.m_RightCard->GetNode()};
    return animator;
}

}  // namespace

BoostStatUi& AddBoostScreen(Node& canvas) {
    auto& screen = AddPanel<BoostStatUi>(canvas, {.name = "BoostScreen", .shown = false});
    RectNode& content = ContentOf(screen);
    AddDim(content, 0.9f);
    screen.m_BoostUiSound = "boost";
    // The catalogue must hold at least one level. The screen points at the catalogue's own entry,
    // so InitWave acts on that entry and not on a private copy.
    screen.m_Level = &GetCatalogue().Levels[0];
    screen.m_Level->InitWave();
    screen.m_WaveInfo = &AddWaveHeader(content, *screen.m_Level);
    screen.m_LeftCard = &AddCard(content, "Left", -250, Theme::Blue);
    screen.m_RightCard = &AddCard(content, "Right", 250, Theme::Orange);
    screen.m_Animator = &AddOpening(screen);

    RectNode& stats = AddRow(content, {.name = "Stats", .at = Centre(0, -310), .size = {1000, 270}, .spacing = 16});
    // Four plates of 228 and three gaps of 16 take 960 of the row's 1000, so a fifth plate would
    // not fit at this size.
    for (int i = 0; i < 4; ++i) screen.m_Stats.push_back(&AddStatBlock(stats, PowerupAt(i)));

    screen.m_GetAll = &AddPriceButton(content, {.name = "GetAll", .at = Centre(0, -630), .sound = "click"});
    AddLabel(screen.m_GetAll->GetNode(), {.text = "Get both", .at = Top(-60)});
    // Stands at the same point as the "GetAll" button, so only one of them can be seen properly at
    // a time.
    screen.m_CloseButton =
        &AddButton(content, {.name = "Continue", .text = "Continue", .at = Centre(0, -630), .sound = "click"});
    screen.m_CloseButtonBreathing = &screen.m_CloseButton->GetNode().Add<BreathingObject>();
    // Keeps the button from pulsing as soon as it is built. The pointer kept in the screen gives
    // it a way to start the motion later.
    screen.m_CloseButtonBreathing->m_AutoStart = false;
    screen.m_CloseButtonBreathing->m_Duration = 0.7f;
    return screen;
}

}  // namespace Telvaro

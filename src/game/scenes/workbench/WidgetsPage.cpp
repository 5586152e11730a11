/*
 * Lays out nine small widgets in a grid, with commands that start, stop or repeat them. The
 * helpers build one exhibit each, set the component's fields and return what a command needs
 * later; exhibits that need no more than a line or two are built in place. The commands run long
 * after BuildWidgetsPage has returned, so what they hold are references to nodes and components in
 * the scene.
 */
#include "engine/scene/World.h"
#include "game/scenes/workbench/GalleryPages.h"
#include "game/shell/widgets/AutoDestroy.h"
#include "game/shell/widgets/AutoHide.h"
#include "game/shell/widgets/BlinkUI.h"
#include "game/shell/widgets/BreathingObject.h"
#include "game/shell/widgets/ButtonShineEffect.h"
#include "game/shell/widgets/CanvasInitializer.h"
#include "game/shell/widgets/CountdownTimer.h"
#include "game/shell/widgets/CutOutImage.h"
#include "game/shell/widgets/HoverUI.h"
#include "game/shell/widgets/ParticleMaker2d.h"

namespace Telvaro {

namespace {

/// In a grid of three by three, in reading order.
RectNode& AddCell(Node& area, int cell, const std::string& caption) {
    // Column and row each run from -1 to 1 around the middle cell, with the row counted downwards.
    // Cell 5 gives column 1 and row 0, so it lies at (334, 80) once the whole grid has been raised
    // by 80.
    const Vec2 place = Vec2(cell % 3 - 1, 1 - cell / 3) * Vec2(334, 354);
    return AddExhibit(area, {.caption = caption, .at = Centre(place.x, place.y + 80)});
}

BlinkUI& AddBlinker(Node& room) {
    auto& blink = room.Add<BlinkUI>();
    blink.m_Image = &AddImage(room, {.sprite = "icons/star", .size = Vec2(140)});
    // The lower bound above zero keeps the star faintly visible at its dimmest.
    blink.m_AlphaClip = {0.2f, 1};
    blink.m_Duration = 0.5f;
    return blink;
}

CountdownTimer& AddCountdown(Node& room) {
    AddImage(room, {.sprite = "icons/clock", .at = Top(30)});
    auto& timer = room.Add<CountdownTimer>();
    timer.countdownText = &AddLabel(room, {.at = Bottom(30)});
    return timer;
}

void AddCutOut(Node& room) {
    AddImage(room, {.sprite = "icons/gem", .size = Vec2(140)});
    // The circle is a mask, added before the cover it cuts, so the gem shows through wherever the
    // circle hovers.
    Image& hole = AddImage(room, {.sprite = "ui/circle", .at = Centre(0, -30), .size = Vec2(130)});
    hole.m_IsMask = true;
    auto& hover = hole.GetNode().Add<HoverUI>();
    hover.m_EaseSetting = Ease::InOutSine;
    hover.m_Delta = 60;

    auto& cover = AddRect(room, {.name = "Cover", .at = Fill({24, 14, 24, 6})}).Add<CutOutImage>();
    cover.m_Sprite = Art("ui/rounded");
    cover.m_Color = Theme::PlumLight.WithAlpha(0.9f);
}

ParticleMaker2d& AddParticleMaker(Node& room) {
    ParticleSystem& sparkles = AddSparkles(room, {.color = Colors::White, .size = 190});
    // Relies on AddSparkles having made at least one emitter.
    sparkles.m_Emitters.front().Rate = 9;
    sparkles.m_PlayOnEnable = true;
    // The maker shares a node with the particle system.
    auto& maker = sparkles.GetNode().Add<ParticleMaker2d>();
    maker.m_Sprites = {Art("icons/coin"), Art("icons/gem"), Art("icons/heart")};
    return maker;
}

// Used both directly and as the builder handed to Instantiate, so it has to keep taking the parent
// and returning the new node.
Node& AddShortLivedCoin(Node& room) {
    Node& coin = AddImage(room, {.name = "Coin", .sprite = "icons/coin", .size = Vec2(140)}).GetNode();
    coin.Add<AutoDestroy>().m_Delay = 2;
    return coin;
}

}  // namespace

void BuildWidgetsPage(const GalleryPage& page) {
    page.Popups.Add<CanvasInitializer>();
    BlinkUI& blink = AddBlinker(AddCell(page.Area, 0, "Blink"));
    auto& breath = AddImage(AddCell(page.Area, 1, "Breathe"), {.sprite = "icons/heart", .size = Vec2(140)})
                       .GetNode()
                       .Add<BreathingObject>();
    auto& hover =
        AddImage(AddCell(page.Area, 2, "Hover"), {.sprite = "icons/hand", .size = Vec2(140)}).GetNode().Add<HoverUI>();
    ButtonShineEffect& shine = AddShine(
        *AddButtonPicture(AddCell(page.Area, 3, "Shine"), {.text = "Gold", .look = Theme::Spend, .size = {250, 140}})
             .AsRect());
    CountdownTimer& timer = AddCountdown(AddCell(page.Area, 4, "Countdown"));
    AddCutOut(AddCell(page.Area, 5, "Cut-out"));
    ParticleMaker2d& maker = AddParticleMaker(AddCell(page.Area, 6, "Particles"));
    Node& moon =
        AddImage(AddCell(page.Area, 7, "Auto hide"), {.name = "Moon", .sprite = "icons/moon", .size = Vec2(140)})
            .GetNode();
    moon.Add<AutoHide>().m_Delay = 2;
    // The room is kept and not the coin, because the coin destroys itself after its delay.
    RectNode& coinRoom = AddCell(page.Area, 8, "Auto destroy");
    AddShortLivedCoin(coinRoom);

    // The names captured here are themselves references to components in the scene, so the lambda
    // stays valid after this function returns. A local object captured this way would dangle.
    const auto play = [&] {
        blink.Blink();
        breath.ChangeSpeed(3);
        hover.Play();
        // Endless leaves the shine running until the Stop command ends it.
        shine.StartEffect(Endless);
    };
    const auto stop = [&] {
        blink.Stop();
        breath.StopAnimation();
        hover.Stop();
        shine.StopEffect();
    };
    // The moon was only hidden, so the same node can be switched on again, while the coin is gone
    // and has to be built anew. Pressing again within two seconds puts a further coin in the room.
    const auto bringBack = [&moon, &coinRoom] {
        moon.SetActive(true);
        Engine::GetWorld().Instantiate<Node>(AddShortLivedCoin, coinRoom);
    };
    // The callback given to the countdown writes into the same label that showed the seconds, so
    // the final text replaces the last number.
    AddCommands(page.Area,
                {{"Play", play, Theme::Confirm},
                 {"Stop", stop, Theme::Danger},
                 {"Count 5 s", [&timer] { timer.Init(5, [&timer] { timer.countdownText->m_Text = "Time's up!"; }); }},
                 {"Treasure", [&maker] { maker.MakeParticle(); }},
                 {"Bring back", bringBack}});
}

}  // namespace Telvaro

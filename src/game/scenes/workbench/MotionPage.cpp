/*
 * Fills a gallery page with four exhibits of motion and the buttons that drive them. Each helper
 * builds one exhibit and hands back either the component to control or an Action that has captured
 * what it needs, and BuildMotionPage binds these results to the commands. The captures are
 * references to nodes and components under the exhibits, so the exhibits have to live as long as
 * the buttons.
 */
#include <fmt/format.h>

#include "engine/graphics/SpriteRenderer.h"
#include "game/level/battle/Health.h"
#include "game/level/flow/AutoRotator.h"
#include "game/prototype/standalone/HeadbuttAnimation.h"
#include "game/prototype/standalone/HoppingAnimation.h"
#include "game/scenes/workbench/GalleryPages.h"
#include "game/shell/widgets/MoveAlongACircularPath.h"

namespace Telvaro {

namespace {

/// Drives the hoppers below it while it is enabled.
class HopDriver : public Component {
private:
    // The hoppers are gathered once, so one that is added later would not be driven.
    void OnCreate() override { _hoppers = GetNode().GetAllInChildren<HoppingAnimation>(); }

    void OnFrame() override {
        for (HoppingAnimation* hopper : _hoppers) hopper->Hop(Time::Delta());
    }

    // Nothing else here calls Hop, so without this reset a hopper would stay wherever the last
    // frame left it.
    void OnDisable() override {
        for (HoppingAnimation* hopper : _hoppers) hopper->StopAndReset();
    }

    std::vector<HoppingAnimation*> _hoppers;
};

HopDriver& AddHoppers(Node& exhibit) {
    for (const float x : {-0.8f, -0.4f, 0.f, 0.4f, 0.8f}) {
        AddPuppet(exhibit, {.unit = "spore", .at = {x, 0}}).Add<HoppingAnimation>();
    }
    // The driver comes after the puppets, so that the hoppers are already below the exhibit when
    // OnCreate looks for them.
    return exhibit.Add<HopDriver>();
}

/// Gives what sets off one headbutt.
Action AddHeadbutt(Node& exhibit) {
    Node& attacker = AddPuppet(exhibit, {.unit = "brute", .at = {-0.2f, 0}, .scale = 1.2f});
    auto& headbutt = attacker.Add<HeadbuttAnimation>();
    headbutt.m_BodyTransform = &attacker;
    // The attacker faces right, so a positive angle leans it back and a negative one throws it
    // forward. The forward tilt covers the 54 degrees from 22 to -32 in 0.08 s, against 0.3 s for
    // each of the slower phases.
    headbutt.m_TiltBackAngle = {0, 0, 22};
    headbutt.m_TiltForwardAngle = {0, 0, -32};
    headbutt.m_TiltBackDuration = 0.3f;
    headbutt.m_TiltForwardDuration = 0.08f;
    headbutt.m_ReturnDuration = 0.3f;
    headbutt.m_TiltForwardEase = Ease::InSine;

    Node& victim = AddPuppet(exhibit, {.unit = "ironclad", .at = {0.26f, 0}, .facesLeft = true});
    Label& readout = AddWorldLabel(exhibit, {.name = "VictimHealth", .style = Theme::Heading, .at = {0.26f, 0.65f}});
    auto& target = victim.Add<Health>();
    // This handler is the only place here that writes the readout, so the text follows the
    // victim's health changes and not the button presses.
    target.OnHealthChange.Subscribe(&victim, [&victim, &readout, &target](int, int health) {
        readout.m_Text = fmt::format("{} / {}", health, target.MaxHealth());
        Tween::PunchLocalRotation(victim, {0, 0, -14}, 0.4f, 4);
    });
    // The attacker's own Health is added once, when this Action is made, and not at each press.
    return [&headbutt, &target, &own = attacker.Add<Health>()] {
        // A dead victim is set up again with its own maximum first, so that the button can be
        // pressed without end.
        if (!target.IsAlive()) target.Init(target.MaxHealth());
        headbutt.GoForIt(target, own, 2);
    };
}

AutoRotator& AddRotator(Node& exhibit) {
    auto& rotator =
        AddSprite(exhibit, {.sprite = "icons/cog", .at = {0, 0.25f}, .scale = 1.3f}).GetNode().Add<AutoRotator>();
    rotator.m_Rotation = {0, 0, -90};
    return rotator;
}

/// Gives what swings the sun over to the other side.
Action AddArc(Node& exhibit) {
    constexpr float Radius = 0.8f;
    AddSprite(exhibit, {.sprite = "stage/props/tent", .at = {0, 0.06f}, .scale = 0.8f});
    auto& mover = AddSprite(exhibit, {.sprite = "icons/sun", .at = {-Radius, 0}, .order = 10})
                      .GetNode()
                      .Add<MoveAlongACircularPath>();
    // The centre is taken by value when the page is built, so the exhibit must not move
    // afterwards.
    return [&mover, centre = exhibit.Position()] {
        // With the sun on the left, side is -1: the arc starts 0.8 left of the centre and turns by
        // -180 degrees, clockwise over the top. From the right, side is 1 and a turn of 180 brings
        // it back, again over the top.
        const float side = mover.GetNode().Position().x < centre.x ? -1 : 1;
        mover.Move(centre + Vec3(side * Radius, 0, 0), centre, {0, 0, side * 180}, 1.5f);
    };
}

}  // namespace

void BuildMotionPage(const GalleryPage& page) {
    HopDriver& hoppers = AddHoppers(AddWorldExhibit(page.World, "Hopping", {0, 1.3f}));
    const Action headbutt = AddHeadbutt(AddWorldExhibit(page.World, "Headbutt", {-0.65f, 0.1f}));
    AutoRotator& rotator = AddRotator(AddWorldExhibit(page.World, "Auto rotator", {0.75f, 0.1f}));
    const Action swing = AddArc(AddWorldExhibit(page.World, "Circular path", {0, -1.25f}));

    AddCommands(page.Area, {{"Hop / rest", [&hoppers] { hoppers.SetEnabled(!hoppers.IsEnabled()); }},
                            {"Butt", headbutt, Theme::Danger},
                            {"Reverse", [&rotator] { rotator.SetRotation(-rotator.m_Rotation); }},
                            {"Swing", swing, Theme::Spend}});
}

}  // namespace Telvaro

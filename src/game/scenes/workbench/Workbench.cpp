/*
 * Shared building blocks for the workbench: a camera over turf, puppets from the catalogue,
 * command buttons, a two-layered bar, confetti and a lookup that cycles through the power-ups.
 * Most of the functions add nodes below the parent they are given and return references into that
 * tree, which hold only as long as the nodes do.
 */
#include "game/scenes/workbench/Workbench.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraRig.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/data/Catalogue.h"
#include "game/level/effects/CamShake.h"
#include "game/level/effects/PerspectiveCamResizer.h"
#include "game/scenes/battle/UnitFigure.h"
#include "game/scenes/theme/Particles.h"

namespace Telvaro {

void AddWorkbenchView(Node& root, float zoomOut, float cameraY) {
    // A zoomOut of 2 puts the camera 20 back. The resizer gets the same distance as its base, so
    // the two must agree.
    const float distance = 10 * zoomOut;
    Node& viewpoint = root.AddChild("Viewpoint", {0, cameraY, -distance});
    viewpoint.Add<PerspectiveCamResizer>().m_BaseDistance = distance;
    auto& view = viewpoint.Add<Engine::VirtualCamera>();
    // The shake grows with the distance so that it looks equally strong on screen: at a zoomOut of
    // 2 it is unchanged, at 4 it is doubled.
    view.m_Noise.Reach *= zoomOut / 2;
    viewpoint.Add<CamShake>().m_GameCam = &view;

    Node& main = root.AddChild("MainCamera");
    main.Add<Camera>().m_Background = Theme::Green;
    main.Add<Engine::CameraRig>().m_Cameras = {&view};

    // The turf scales with the camera's distance and is centred on its height, so it covers the
    // same share of the view at any zoom. Its low order keeps it behind the puppets.
    AddSprite(root, {.name = "Turf",
                     .sprite = "workbench/turf",
                     .at = {0, cameraY},
                     .size = Vec2(5, 8),
                     .scale = zoomOut,
                     .order = -60})
        .m_Tiled = true;
}

Node& AddPuppet(Node& parent, const PuppetArgs& args) {
    Node& puppet = parent.AddChild(std::string(args.unit), {args.at, 0});
    // Facing left is done by mirroring x, which mirrors everything below the node too: a scale of
    // 1.2 becomes (-1.2, 1.2, 1.2).
    puppet.LocalScale = Vec3(args.facesLeft ? -1 : 1, 1, 1) * args.scale;
    // A name that the catalogue doesn't have still yields a node, just without a figure.
    if (const CharacterConfigData* unit = GetCatalogue().Units.Find(args.unit)) {
        AddFigure(puppet, *unit->m_CharacterSpriteLibrary, MakeFigureClips({}));
    }
    return puppet;
}

void AddCommands(Node& parent, const std::vector<Command>& commands) {
    constexpr Vec2 ButtonSize{324, 140};
    RectNode& column = AddColumn(parent, {.name = "Commands", .at = Bottom(36), .size = {1040, 0}, .spacing = 14});
    RectNode* row = nullptr;
    for (const Command& command : commands) {
        // Starts a row for the first command and whenever the current one holds three, so four
        // commands make rows of three and one. Three buttons take 972 of the 1040 width.
        if (!row || row->Children().size() == 3) row = &AddRow(column, {.size = {1040, ButtonSize.y}});
        Button& button = AddButton(
            *row,
            {.name = command.text, .text = command.text, .look = command.look, .size = ButtonSize, .sound = "click"});
        button.OnClick.Subscribe(&button, command.run);
    }
}

TrailingBar AddTrailingBar(Node& parent, const BarArgs& args) {
    // The fill that AddBar makes becomes the white layer, and its parent is the track. The
    // coloured fill is then laid over it as a child with a fill amount of its own, so the two can
    // move apart.
    Image& white = AddBar(parent, args);
    white.m_Color = Colors::White;
    RectNode& track = *white.GetNode().Parent()->AsRect();
    Image& main =
        AddImage(white.GetNode(), {.name = "Main", .sprite = "ui/bar_fill", .color = args.color, .at = Fill()});
    main.m_FillAmount = args.fill;
    return {track, main, white};
}

ParticleSystem& AddConfetti(Node& parent) {
    RectNode& edge = AddRect(parent, {.name = "Confetti", .at = Top(), .size = {0, 0}});
    return AddParticles(edge, {.name = "Particles", .recipe = Particles::Confetti(1200)});
}

const PowerupData* PowerupAt(int turn) {
    AssetList<PowerupData>& powerups = GetCatalogue().Powerups;
    // The empty list is ruled out first, as the remainder by zero is undefined. With five
    // power-ups, turn 7 gives index 2.
    return powerups.size() == 0 ? nullptr : &powerups[static_cast<std::size_t>(turn) % powerups.size()];
}

}  // namespace Telvaro

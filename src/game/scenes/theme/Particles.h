#pragma once

#include <string>
#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The game's particle effects. Lengths are in reference pixels, in the world and on the canvas alike.
namespace Particles {

using Recipe = std::vector<Engine::Emitter>;

// One-shot effects of the fight, played at a unit's feet.
Recipe Poof();
Recipe BoneExplosion();
Recipe FireExplosion();
Recipe VioletBlast();
Recipe RedLaserExplosion();
Recipe FireballExplosion();
/// Builds up for the two seconds before a hero appears.
Recipe BeamUpCharge();

// One-shot effects, centred on their node.
Recipe ItemSparkle();
/// Fires along +x.
Recipe MuzzleFlash();
Recipe ChestOpening();
Recipe CoinBurst();

// Effects that run until they are stopped. The system's colour tints the white ones.
Recipe FirePatch();
/// Torchlight and embers, from the middle of a door's threshold.
Recipe DoorGlow();
/// White rays that turn slowly behind a thing.
Recipe Rays(float radius);
/// White stars that twinkle over an area.
Recipe Shine(Vec2 area);
/// White specks of light that drift up through an area.
Recipe Motes(Vec2 area);
/// Pictures of about that size that the wind carries through an area, each showing for a few seconds.
Recipe Flurry(const Sprite& picture, float size, Vec2 wind, Vec2 area);
/// Falls from a line of the given width, for about a screen's height.
Recipe Confetti(float width);

}  // namespace Particles

struct ParticleOptions {
    std::string name;
    Particles::Recipe recipe;
    Vec2 at;
    Color color = Colors::White;
    /// Only counts in the world.
    int sortingOrder = 0;
    bool playOnEnable = false;
};

/// Adds an effect on a new child: on the canvas under a rectangle, else in the world.
ParticleSystem& AddParticles(Node& parent, ParticleOptions options);

}  // namespace Telvaro

#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Curve.h"
#include "engine/graphics/Graphic.h"

namespace Engine {

/// One layer of an effect. Lengths are reference pixels, angles degrees anticlockwise from +x, and each `Vec2` that is
/// not a place or a force is a range from which every particle draws its own value.
struct Emitter {
    /// Each particle shows one of these.
    std::vector<const Sprite*> Sprites;
    /// Particles at once, at the start.
    int Burst = 0;
    /// Particles per second, for `Duration`, or until the system is stopped if that is 0.
    float Rate = 0;
    float Duration = 0;
    float Delay = 0;
    Vec2 Life{1, 1};

    /// Particles start at `Offset`, anywhere within a box of size `Area`, and `Radius` along their direction.
    Vec2 Offset;
    Vec2 Area;
    Vec2 Radius;
    Vec2 Direction{0, 360};
    Vec2 Speed;
    /// Slows the starting speed by this factor of e per second.
    float Drag = 0;
    Vec2 Gravity;

    /// The sprite's width.
    Vec2 Size{32, 32};
    Vec2 Angle;
    Vec2 Spin;
    /// Adds the direction of travel to the angle.
    bool FacesTravel = false;

    /// At birth and at death; the system's colour multiplies both.
    Color StartColor = Colors::White;
    Color EndColor = Colors::White;
    /// Factors over a particle's life, from 0 to 1.
    Curve SizeOverLife{{0, 1}};
    Curve AlphaOverLife{{0.6f, 1}, {1, 0}};
    bool Additive = false;
};

/// An effect in the world or on the canvas, which moves with its node. Its particles are worked out from the time
/// since `Play` when they are drawn, so it costs nothing to step and never touches the game's random numbers.
class ParticleSystem : public Graphic {
public:
    /// Back to front.
    std::vector<Emitter> m_Emitters;
    /// Otherwise being switched off clears it until the next `Play`.
    bool m_PlayOnEnable = false;
    /// With this set, every layer takes its pictures from `m_Sheet`.
    bool m_UsesSheet = false;
    std::vector<const Sprite*> m_Sheet;

    /// Starts again from the beginning; an endless effect that is playing carries on.
    void Play();
    /// Emits no more; the particles that are out live on.
    void Stop();
    /// Stops, and removes the particles that are out.
    void Clear();
    /// True from `Play` until it is stopped or its last particle has died.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Paint(Painter& painter) override;
    void PaintParticle(Painter& painter, const Emitter& emitter, std::uint64_t seed, float age) const;
    double Length() const;

    bool _started = false;
    double _startTime = 0;
    /// Seconds from the start to `Stop`.
    double _stopAge = 0;
    std::uint32_t _playCount = 0;
};

}  // namespace Engine

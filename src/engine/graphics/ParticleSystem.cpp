/*
 * Draws layered effects without storing a particle. Play, Stop and Clear only set times and flags;
 * Paint works out from the effect's age which particles of each layer can still be alive, and
 * PaintParticle rebuilds each from its seed and age. A particle therefore looks continuous only
 * while its seed and the order of its random draws stay the same from frame to frame.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/graphics/Painter.h"

namespace Engine {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

/// When the layer emits its last particle, from the effect's start.
double EmissionEnd(const Emitter& emitter) {
    return emitter.Rate > 0 && emitter.Duration <= 0 ? Never : emitter.Delay + emitter.Duration;
}

Vec2 UnitVector(float degrees) {
    return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
}

}  // namespace

void ParticleSystem::Play() {
    if (IsPlaying() && Length() == Never) return;
    _started = true;
    _startTime = Time::Now();
    _stopAge = Never;
    // Part of the seed in Paint, so that a replay gets other particles.
    ++_playCount;
}

void ParticleSystem::Stop() {
    // The earlier stop wins, so a second call lets no more particles out.
    _stopAge = std::min(_stopAge, Time::Now() - _startTime);
}

void ParticleSystem::Clear() {
    _started = false;
}

bool ParticleSystem::IsPlaying() const {
    return _started && _stopAge == Never && Time::Now() - _startTime < Length();
}

void ParticleSystem::OnEnable() {
    if (m_PlayOnEnable) Play();
}

double ParticleSystem::Length() const {
    double length = 0;
    for (const Emitter& emitter : m_Emitters) length = std::max(length, EmissionEnd(emitter) + emitter.Life.y);
    return length;
}

void ParticleSystem::Paint(Painter& painter) {
    if (!_started) return;
    const double now = Time::Now() - _startTime;
    RandomStream layerSeeds(static_cast<std::uint64_t>(GetNode().Id()) << 32 | _playCount);

    for (const Emitter& emitter : m_Emitters) {
        // Drawn before the layer can be skipped, so that the layers after it keep their seeds. The
        // low 32 bits are left for the particle's number.
        const std::uint64_t seed = std::uint64_t{layerSeeds.Next()} << 32;
        const double age = now - emitter.Delay;
        // Negative until the delay is over. With Delay 1, Duration 2 and a longest life of 0.5, at
        // 4 seconds this is min(4, 3) - 1 = 2, and the age of 3 is past 2.5, so the layer is done.
        const double emitting = std::min({now, _stopAge, EmissionEnd(emitter)}) - emitter.Delay;
        if (emitting < 0 || age > emitting + emitter.Life.y) continue;

        const auto burst = static_cast<std::uint64_t>(emitter.Burst);
        if (age < emitter.Life.y) {
            for (std::uint64_t i = 0; i < burst; ++i) {
                PaintParticle(painter, emitter, seed + i, static_cast<float>(age));
            }
        }
        if (emitter.Rate <= 0) continue;
        // Particle i is born i / Rate seconds after the delay. At Rate 10, a longest life of 1 and
        // an age of 2.55, particles 16 to 25 are tried.
        const double oldest = std::ceil(std::max(age - emitter.Life.y, 0.0) * emitter.Rate);
        for (double i = oldest; i <= emitting * emitter.Rate; ++i) {
            PaintParticle(painter, emitter, seed + burst + static_cast<std::uint64_t>(i),
                          static_cast<float>(age - i / emitter.Rate));
        }
    }
}

void ParticleSystem::PaintParticle(Painter& painter, const Emitter& emitter, std::uint64_t seed, float age) const {
    RandomStream random(seed);
    const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };

    const std::vector<const Sprite*>& sprites = m_UsesSheet ? m_Sheet : emitter.Sprites;
    const float share = age / draw(emitter.Life);
    // Paint goes by the longest life, so particles that drew a shorter one end here. The negated
    // test also turns away NaN, as from 0 / 0.
    if (!(share < 1) || sprites.empty()) return;
    const Sprite* sprite = sprites[random.Next() % sprites.size()];
    if (!sprite) return;

    const Vec2 direction = UnitVector(draw(emitter.Direction));
    const Vec2 velocity = direction * draw(emitter.Speed);
    Vec2 position = emitter.Offset + direction * draw(emitter.Radius);
    position.x += emitter.Area.x * (random.Value() - 0.5f);
    position.y += emitter.Area.y * (random.Value() - 0.5f);
    const float speedLeft = std::exp(-emitter.Drag * age);
    // The integral of a speed that decays as e^(-Drag * t); without drag it is the plain age,
    // which also avoids dividing by 0. Gravity is not slowed.
    position +=
        velocity * (emitter.Drag > 0 ? (1 - speedLeft) / emitter.Drag : age) + emitter.Gravity * (age * age / 2);

    float angle = draw(emitter.Angle);
    angle += draw(emitter.Spin) * age;
    if (emitter.FacesTravel) {
        // The tiny push along the direction gives a particle at rest an angle to face.
        const Vec2 travel = velocity * speedLeft + emitter.Gravity * age + direction * 1e-3f;
        angle += ToDegrees(std::atan2(travel.y, travel.x));
    }

    // One sprite pixel's step. A 64 by 128 sprite at size 32 gets a step of 0.5 and is drawn 32 by
    // 64.
    const Vec2 right = UnitVector(angle) * (draw(emitter.Size) * emitter.SizeOverLife.Evaluate(share) / sprite->Size.x);
    const Vec2 up{-right.y, right.x};
    const Vec2 corner = position - right * sprite->Pivot.x - up * sprite->Pivot.y;
    const Vec2 width = right * sprite->Size.x;
    const Vec2 height = up * sprite->Size.y;

    Color color = Lerp(emitter.StartColor, emitter.EndColor, share);
    color.a *= emitter.AlphaOverLife.Evaluate(share);
    painter.DrawQuad(*sprite, {corner, corner + width, corner + width + height, corner + height}, color,
                     emitter.Additive);
}

}  // namespace Engine

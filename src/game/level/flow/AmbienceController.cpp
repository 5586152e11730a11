/*
 * Switches the scene between day and night, either at once or as a blend, and keeps its small
 * endless motions going. Both directions describe their result as a look: sky, tint, shadow alpha,
 * and which of sun and moon rises or sets. SetLook applies it directly and BlendTo builds tweens
 * towards it. Around that, each turn toggles clouds and stars, swaps the ambience sound and starts
 * or ends the effects of its time of day. Creation must come first, as it records the starting
 * values that the looks and the hover use.
 */
#include "game/level/flow/AmbienceController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/shell/AudioManager.h"

namespace Telvaro {

namespace {

constexpr float TurnSoundDelay = 1.5f;

float DrawFrom(Vec2 range) {
    return Random::Range(range.x, range.y);
}

// Works on a copy of the name in lower case, so "TreeShadow" and "shadow_01" both match and the
// node keeps its name.
bool IsShadow(const SpriteRenderer* sprite) {
    std::string name = sprite->GetNode().Name;
    // Takes an unsigned char because tolower is undefined for negative values, which a plain char
    // can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.find("shadow") != std::string::npos;
}

}  // namespace

void AmbienceController::OnCreate() {
    // Gives each star its own slot, which StartStarEffects fills by index.
    _starRotateSequences.resize(m_Stars.size());
    _moonStartY = m_MoonTransform->LocalPosition.y;
    _moonHoverY = _moonStartY + m_MoonHoverDelta;
    // The first sprite's alpha stands for all the shadows, and both looks derive theirs from it.
    if (!m_ShadowSprites.empty()) _shadowAlphaStart = m_ShadowSprites.front()->m_Color.a;
}

void AmbienceController::OnFirstFrame() {
    StartSunBreath();
    StartCloudSequence();
}

void AmbienceController::TurnDay(bool animate) {
    // A repeated call during the blend is dropped whole, before it can touch clouds, stars or
    // sound.
    if (_daySeq.IsAlive()) return;
    ToggleClouds(true, animate);
    ToggleStars(false, animate);
    AudioManager::Stop(m_NightAmbience);
    // The immediate path sets the look, starts the ambience and leaves; the motions below belong
    // to the animated turn.
    if (!animate) {
        SetLook(DayLook());
        AudioManager::Play(m_DayAmbience);
        return;
    }
    StartSunBreath();
    StopMoonGlowAndHover();
    StopStarEffects();
    // The day ambience waits for the blend to end, whereas the turn sound below comes 1.5 seconds
    // after the start.
    _daySeq = BlendTo(DayLook()).OnComplete([this] { AudioManager::Play(m_DayAmbience); });
    Delay(TurnSoundDelay, [this] { AudioManager::Play(m_TurnDaySound); });
}

void AmbienceController::TurnNight(bool animate) {
    if (_nightSeq.IsAlive()) return;
    ToggleClouds(false, animate);
    ToggleStars(true, animate);
    AudioManager::Stop(m_DayAmbience);
    if (!animate) {
        SetLook(NightLook(0.5f));
        AudioManager::Play(m_NightAmbience);
        return;
    }
    StartStarEffects();
    EndSunBreath();
    // The moon's glow and hover begin when the blend is over, together with the night ambience.
    _nightSeq = BlendTo(NightLook(0.25f)).OnComplete([this] {
        StartMoonGlowAndHover();
        AudioManager::Play(m_NightAmbience);
    });
    Delay(TurnSoundDelay, [this] { AudioManager::Play(m_TurnNightSound); });
}

AmbienceController::Look AmbienceController::DayLook() const {
    return {.Sky = m_DaySkyColor,
            .Tint = DayTint,
            .ShadowAlpha = _shadowAlphaStart,
            .Rising = {*m_SunTransform, *m_SunRenderer},
            .Setting = {*m_MoonTransform, *m_MoonRenderer}};
}

// The share scales the recorded alpha: a start of 0.4 with a share of 0.25 gives 0.1.
AmbienceController::Look AmbienceController::NightLook(float shadowShare) const {
    return {.Sky = m_NightSkyColor,
            .Tint = NightTint,
            .ShadowAlpha = _shadowAlphaStart * shadowShare,
            .Rising = {*m_MoonTransform, *m_MoonRenderer},
            .Setting = {*m_SunTransform, *m_SunRenderer}};
}

// The look is const, but its rising and setting parts refer to scene objects, so these writes move
// the real sun and moon.
void AmbienceController::SetLook(const Look& look) {
    for (SpriteRenderer* sprite : m_TintSprites) sprite->m_Color = look.Tint;
    for (SpriteRenderer* shadow : m_ShadowSprites) shadow->m_Color.a = look.ShadowAlpha;
    m_Sky->m_Color = look.Sky;
    // Sun and moon share the same two places: whichever sets goes to the end, and whichever rises
    // goes to the appearing point.
    look.Setting.Transform.LocalPosition.x = m_EndX;
    look.Rising.Transform.LocalPosition.x = m_SunAppearX;
}

Sequence AmbienceController::BlendTo(const Look& look) {
    // The parts start together. The setting body fades out a second before its slide ends, with
    // the duration held at zero or more, while the rising one turns opaque almost at once and
    // slides in from the start.
    const Sequence blend = NewSequence()
                               .Then(Tween::Tint(*m_Sky, look.Sky, SwitchDuration))
                               .With(Tween::LocalPositionX(look.Setting.Transform, m_EndX, SwitchDuration))
                               .With(Tween::Alpha(look.Setting.Renderer, 0, std::max(SwitchDuration - 1, 0.f)))
                               .With(Tween::LocalPositionX(look.Rising.Transform, m_SunAppearX, SwitchDuration)
                                         .From(m_StartX)
                                         .Eased(Ease::OutBack))
                               .With(Tween::Alpha(look.Rising.Renderer, 1, 0.01f));
    // Tints and shadows join the same blend but take half the time, so they settle while the sky
    // is still changing.
    for (SpriteRenderer* sprite : m_TintSprites) blend.With(Tween::Tint(*sprite, look.Tint, SwitchDuration / 2));
    for (SpriteRenderer* shadow : m_ShadowSprites) {
        blend.With(Tween::Alpha(*shadow, look.ShadowAlpha, SwitchDuration / 2));
    }
    return blend;
}

void AmbienceController::StartSunBreath() {
    // Grows to the upper scale and shrinks to the lower one, so a full breath lasts twice the
    // duration and the next begins where it ended.
    _sunBreathSeq =
        NewSequence()
            .Then(Tween::Scale(*m_SunTransform, m_SunBreathRange.y, m_SunBreathDuration).Eased(Ease::Linear))
            .Then(Tween::Scale(*m_SunTransform, m_SunBreathRange.x, m_SunBreathDuration).Eased(Ease::Linear))
            .Cycles(Endless);
}

void AmbienceController::EndSunBreath() {
    _sunBreathSeq.Complete();
}

void AmbienceController::StartMoonGlowAndHover() {
    const auto glow = [this](float alpha) {
        return Tween::Alpha(*m_MoonGlow, alpha, m_MoonGlowDuration).Eased(Ease::Linear);
    };
    const auto hover = [this](float y) {
        return Tween::LocalPositionY(*m_MoonTransform, y, m_MoonGlowDuration).Eased(Ease::Linear);
    };
    // Glow and height share one duration and so stay in step: brightest at the top, dimmest at the
    // starting height, where the cycle closes without a jump.
    _moonGlowHoverSeq = NewSequence()
                            .Then(glow(m_MoonGlowRange.y))
                            .With(hover(_moonHoverY))
                            .Then(glow(m_MoonGlowRange.x))
                            .With(hover(_moonStartY))
                            .Cycles(Endless);
}

void AmbienceController::StopMoonGlowAndHover() {
    _moonGlowHoverSeq.Complete();
}

void AmbienceController::StartStarEffects() {
    for (std::size_t i = 0; i < m_Stars.size(); ++i) {
        // The delay is drawn once, when the sequence is built. A star thus keeps its own rhythm
        // over all cycles, and differing draws keep the stars from twinkling together.
        _starRotateSequences[i] =
            NewSequence()
                .Wait(DrawFrom(m_StarEffectDelayRange))
                .Then(Tween::PunchLocalPosition(*m_Stars[i], Vec3(m_StarPunchStrength), m_StarPunchDuration))
                .Cycles(Endless);
    }
}

void AmbienceController::StopStarEffects() {
    for (const Sequence& twinkle : _starRotateSequences) twinkle.Stop();
}

void AmbienceController::ToggleClouds(bool enable, bool animate) {
    for (SpriteRenderer* cloud : m_CloudRenderers) {
        if (animate) {
            // Clouds come in slowly, over 3 seconds, and go in half a second.
            Tween::Alpha(*cloud, enable ? 1 : 0, enable ? 3 : 0.5f);
        } else {
            cloud->SetEnabled(enable);
        }
    }
}

void AmbienceController::ToggleStars(bool enable, bool animate) {
    const float alpha = enable ? 1 : 0;
    for (SpriteRenderer* star : m_StarRenderers) {
        if (animate) {
            // A separate draw for each star makes them appear or vanish unevenly.
            Tween::Alpha(*star, alpha, DrawFrom(m_StarShowDurationRange));
        } else {
            star->m_Color.a = alpha;
        }
    }
}

void AmbienceController::StartCloudSequence() {
    for (std::size_t i = 0; i < m_Clouds.size(); ++i) {
        // Spaces the clouds out: an interval of 4 starts them at 0.001, 4.001 and 8.001 seconds.
        // The crossing time is drawn once per cloud, which then repeats its crossing at that pace.
        Delay(m_Interval * static_cast<float>(i) + 0.001f, [this, cloud = m_Clouds[i]] {
            Tween::PositionX(*cloud, m_EndX, DrawFrom(m_DurationRange)).From(m_StartX).Cycles(Endless);
        });
    }
    // These drift once from wherever they stand to the end, so the sky has clouds before the
    // repeating ones arrive.
    for (Node* cloud : m_StartClouds) Tween::PositionX(*cloud, m_EndX, DrawFrom(m_StartCloudDurationRange));
}

void AmbienceController::GetTintSprites() {
    m_TintSprites = m_EnvTransform->GetAllInChildren<SpriteRenderer>();
    // Shadows are left out because a tint replaces the whole colour, alpha included, and theirs is
    // set separately.
    std::erase_if(m_TintSprites, IsShadow);
}

}  // namespace Telvaro

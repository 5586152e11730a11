#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Gives the level its day and night: sky, sun, moon, clouds, stars, the scenery's tint and the sounds.
/// Each `Vec2` is a range, from low to high.
class AmbienceController : public Component {
public:
    float SwitchDuration = 3;
    std::string m_TurnNightSound;
    std::string m_TurnDaySound;
    std::string m_NightAmbience;
    std::string m_DayAmbience;

    Node* m_EnvTransform = nullptr;
    std::vector<SpriteRenderer*> m_TintSprites;
    /// The first one's alpha is taken as the shadows' strength by day.
    std::vector<SpriteRenderer*> m_ShadowSprites;
    Color DayTint;
    Color NightTint;

    SpriteRenderer* m_Sky = nullptr;
    Color m_DaySkyColor;
    Color m_NightSkyColor;

    SpriteRenderer* m_SunRenderer = nullptr;
    Node* m_SunTransform = nullptr;
    /// Where the risen sun or moon stands.
    float m_SunAppearX = -0.9f;
    Vec2 m_SunBreathRange;
    float m_SunBreathDuration = 1;

    SpriteRenderer* m_MoonRenderer = nullptr;
    Node* m_MoonTransform = nullptr;
    SpriteRenderer* m_MoonGlow = nullptr;
    Vec2 m_MoonGlowRange;
    float m_MoonGlowDuration = 1;
    float m_MoonHoverDelta = 0.05f;

    /// Where the sun, the moon and the clouds enter and leave.
    float m_StartX = 0;
    float m_EndX = 0;
    /// A cloud's time to cross the sky, and the time between the clouds' first entries.
    Vec2 m_DurationRange;
    float m_Interval = 0;
    Vec2 m_StartCloudDurationRange;
    std::vector<Node*> m_Clouds;
    std::vector<SpriteRenderer*> m_CloudRenderers;
    /// In view when the level opens; they leave for good.
    std::vector<Node*> m_StartClouds;

    Vec2 m_StarShowDurationRange;
    Vec2 m_StarEffectDelayRange;
    float m_StarPunchStrength = 0;
    float m_StarPunchDuration = 0;
    /// What twinkles, and what shows only by night.
    std::vector<Node*> m_Stars;
    std::vector<SpriteRenderer*> m_StarRenderers;

    /// Each does nothing while its own switch is still running.
    void TurnDay(bool animate);
    void TurnNight(bool animate);

    /// Gathers the sprites under `m_EnvTransform`, except those named as shadows.
    void GetTintSprites();

private:
    /// The sun or the moon.
    struct Body {
        Node& Transform;
        SpriteRenderer& Renderer;
    };

    struct Look {
        Color Sky;
        Color Tint;
        float ShadowAlpha;
        Body Rising;
        Body Setting;
    };

    void OnCreate() override;
    void OnFirstFrame() override;

    Look DayLook() const;
    Look NightLook(float shadowShare) const;
    void SetLook(const Look& look);
    Sequence BlendTo(const Look& look);

    void StartSunBreath();
    void EndSunBreath();
    void StartMoonGlowAndHover();
    void StopMoonGlowAndHover();
    void StartStarEffects();
    void StopStarEffects();
    void ToggleClouds(bool enable, bool animate);
    void ToggleStars(bool enable, bool animate);
    void StartCloudSequence();

    Sequence _daySeq;
    Sequence _nightSeq;
    Sequence _moonGlowHoverSeq;
    Sequence _sunBreathSeq;
    std::vector<Sequence> _starRotateSequences;
    float _moonStartY = 0;
    float _moonHoverY = 0;
    float _shadowAlphaStart = 0.2f;
};

}  // namespace Telvaro

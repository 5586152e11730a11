#pragma once

#include "game/foundation/Prelude.h"

namespace Engine {
class VirtualCamera;
}

namespace Telvaro {

/// Shakes the view through the game camera's noise channel.
class CamShake : public Component {
public:
    Engine::VirtualCamera* m_GameCam = nullptr;

    /// Replaces any running shake with one that dies away over `time`. Does nothing in a scene without a shaker.
    static void Shake(float intensity, float time);

private:
    void OnCreate() override;
    void StartShake(float intensity, float time);
    void ResetShake();

    static inline Ref<CamShake> _instance;
    Tween _shakeTween;
};

}  // namespace Telvaro

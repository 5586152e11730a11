#pragma once

#include "engine/core/Rotation.h"
#include "engine/graphics/Camera.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Keeps its node turned as the main camera is.
class BillboardCam : public Component {
private:
    void OnFirstFrame() override { _camera = Camera::Main(); }

    void OnFrame() override {
        if (_camera) GetNode().SetRotation(_camera->GetNode().Rotation());
    }

    Ref<Camera> _camera;
};

}  // namespace Telvaro

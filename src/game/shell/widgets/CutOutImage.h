#pragma once

#include "engine/ui/Image.h"

namespace Telvaro {

/// An overlay with a hole wherever a mask was drawn before it.
class CutOutImage : public Engine::Image {
private:
    static constexpr Engine::FloatProperty StencilComp{"_StencilComp"};

    Engine::MaterialProperties MaterialForDrawing() const override {
        Engine::MaterialProperties material = m_Properties;
        material[StencilComp] = Engine::StencilComparison::NotEqual;
        return material;
    }
};

}  // namespace Telvaro

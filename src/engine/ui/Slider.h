#pragma once

#include "engine/ui/Image.h"

namespace Engine {

/// Shows a value from 0 to `m_Max` as the fill of an image.
class Slider : public Component {
public:
    Image* m_Fill = nullptr;
    float m_Max = 1;

    float Value() const { return _value; }
    void SetValue(float value) {
        _value = glm::clamp(value, 0.f, m_Max);
        m_Fill->m_FillAmount = m_Max > 0 ? _value / m_Max : 0;
    }

private:
    float _value = 0;
};

}  // namespace Engine

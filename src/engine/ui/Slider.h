#pragma once

#include "engine/ui/Image.h"

namespace Engine {

/// Shows a value within a range as the fill of an image.
class Slider : public Component {
public:
    Image* m_Fill = nullptr;
    float m_Min = 0;
    float m_Max = 1;

    float Value() const { return _value; }
    void SetValue(float value) {
        _value = glm::clamp(value, m_Min, m_Max);
        m_Fill->m_FillAmount = m_Max > m_Min ? (_value - m_Min) / (m_Max - m_Min) : 0;
    }

private:
    float _value = 0;
};

}  // namespace Engine

#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Color.h"

namespace Engine {

namespace Detail {
struct PropertyInfo {
    std::string_view Name;
    float Default;
};

inline constexpr std::array<PropertyInfo, 8> FloatProperties{{
    {"_Progress", 1},        // the share of a sprite or image that shows, along its `m_FillAxis`
    {"_FlashAmount", 0},     // how far it is mixed towards "_FlashColor"
    {"_Tint", 0},            // how far it is multiplied by "_FlashColor"
    {"_HitEffectBlend", 0},  // how far it is mixed towards white
    {"_FadeAmount", -0.1f},  // dissolves it: whole at -0.1, gone at 0.5
    {"_Scale", 1},           // a ring's radius, as a share of its `m_Radius`
    {"_Repeat", 0},          // a ring's number of dashes; 0 is unbroken
    {"_StencilComp", 8},     // a `StencilComparison`
}};
// The last two multiply the graphic's own colour.
inline constexpr std::array<PropertyInfo, 3> ColorProperties{{{"_FlashColor", 1}, {"_Color", 1}, {"_BaseColor", 1}}};

template <const auto& Table>
struct Property {
    constexpr explicit Property(std::string_view name) {
        while (Table[Index].Name != name) {
            if (++Index == Table.size()) std::abort();
        }
    }
    std::size_t Index = 0;
};
}  // namespace Detail

/// A property's name, resolved while compiling, where an unknown one is an error:
/// `constexpr FloatProperty Progress{"_Progress"};`
using FloatProperty = Detail::Property<Detail::FloatProperties>;
using ColorProperty = Detail::Property<Detail::ColorProperties>;

/// The values of "_StencilComp": where a graphic shows, compared with the marks made by masks drawn before it.
namespace StencilComparison {
inline constexpr float Equal = 3;
inline constexpr float NotEqual = 6;
inline constexpr float Always = 8;
}  // namespace StencilComparison

/// One graphic's named shading values.
class MaterialProperties {
public:
    MaterialProperties() {
        for (std::size_t i = 0; i < _floats.size(); ++i) _floats[i] = Detail::FloatProperties[i].Default;
    }

    float& operator[](FloatProperty property) { return _floats[property.Index]; }
    float operator[](FloatProperty property) const { return _floats[property.Index]; }
    Color& operator[](ColorProperty property) { return _colors[property.Index]; }
    Color operator[](ColorProperty property) const { return _colors[property.Index]; }

private:
    std::array<float, Detail::FloatProperties.size()> _floats;
    std::array<Color, Detail::ColorProperties.size()> _colors;
};

}  // namespace Engine

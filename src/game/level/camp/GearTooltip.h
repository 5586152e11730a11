#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Telvaro {

class Gear;
class GearDataSo;
class GearDb;
class StatInfoUi;
enum class GearType;

/// The panel that explains the piece under the player's finger.
class GearTooltip : public Engine::Component {
public:
    static inline Engine::Ref<GearTooltip> Instance;

    Engine::CanvasGroup* m_GearCanvasGroup = nullptr;
    Engine::Image* m_Head = nullptr;
    Engine::Image* m_TierBackground = nullptr;
    Engine::Label* m_GearTitle = nullptr;
    Engine::Label* m_TierText = nullptr;
    Engine::Image* m_GearSprite = nullptr;
    /// Attack or health, then range.
    std::array<StatInfoUi*, 2> m_Stats{};
    Engine::Label* m_StatMessage = nullptr;
    const GearDb* m_GearDb = nullptr;
    GearType m_TestType{};

    Engine::Event<const Gear&> OnGearPickup;

    static void ShowGearToolTip(const Gear& gear);
    static void HideToolTip();
    /// Dresses the panel for `m_TestType`, to try out the tiers' looks.
    void TestAccent();

private:
    void OnCreate() override;
    void Show(const Gear& gear);
    void Hide();
    void Clear(const GearDataSo& data);
    void ApplyAccent(const GearDataSo& data);
    void ShowTitle(const GearDataSo& data);
    void ShowDetails(const GearDataSo& data, int buff);

    Engine::Sequence _animation;
};

}  // namespace Telvaro

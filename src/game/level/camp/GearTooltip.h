#pragma once

#include <array>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Gear;
struct GearDataSo;
struct GearDb;
class StatInfoUi;
enum class GearType;

/// The panel that explains the piece under the player's finger.
class GearTooltip : public Component {
public:
    static inline Ref<GearTooltip> Instance;

    CanvasGroup* m_GearCanvasGroup = nullptr;
    Image* m_Head = nullptr;
    Image* m_TierBackground = nullptr;
    Label* m_GearTitle = nullptr;
    Label* m_TierText = nullptr;
    Image* m_GearSprite = nullptr;
    /// Attack or health, then range.
    std::array<StatInfoUi*, 2> m_Stats{};
    Label* m_StatMessage = nullptr;
    const GearDb* m_GearDb = nullptr;
    GearType m_TestType{};

    Event<const Gear&> OnGearPickup;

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

    Sequence _animation;
};

}  // namespace Telvaro

#pragma once

#include <string_view>

#include "game/foundation/SingletonPersistent.h"

namespace Telvaro {

class ShopUi;

/// How much the device can take.
enum class SystemType { LowEnd = 0, HighEnd = 2 };

/// The application's root: suits the frame rate to the device, notes the first launch and holds the one shop.
class SystemRoot : public SingletonPersistent<SystemRoot> {
public:
    static constexpr const char* ClassName = "SystemRoot";
    static constexpr int ExecutionOrder = -1000;
    static constexpr std::string_view FirstLoginKey = "first_login_key";

    static inline Telvaro::SystemType SystemType = Telvaro::SystemType::LowEnd;

    /// Below the root, so that it stays with it.
    ShopUi* m_ShopUi = nullptr;

    /// Once hidden, the back button stays so for the run.
    static void ShowShopUi(bool hideBackButton);
    static void HideShopUi(bool animate);
    /// Whole days since the first launch.
    static int GetRetentionDay();
    static void EnableFps();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    static void ApplyDeviceType();
};

}  // namespace Telvaro

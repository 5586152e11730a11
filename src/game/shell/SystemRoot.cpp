/*
 * Picks a quality tier and a frame rate when the root is created, then on the first frame keeps
 * the screen awake and notes the launch date. The shop and frame counter functions are static but
 * go through the single instance, while the retention day needs only the stored date.
 */
#include "game/shell/SystemRoot.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/services/Device.h"
#include "engine/services/Log.h"
#include "game/foundation/Stored.h"
#include "game/shell/FPSCounter.h"
#include "game/shell/ShopUi.h"

namespace Telvaro {

void SystemRoot::ShowShopUi(bool hideBackButton) {
    ShopUi* shop = Instance().m_ShopUi;
    if (!shop) return Engine::Log::Error("The root has no shop to show");
    if (hideBackButton) shop->HideBackButton();
    shop->Show(true);
}

void SystemRoot::HideShopUi(bool animate) {
    if (ShopUi* shop = Instance().m_ShopUi) shop->Hide(animate);
}

int SystemRoot::GetRetentionDay() {
    const auto elapsed = Stored::TimeSince(FirstLoginKey);
    // The cast drops the fraction, so 1.9 days give 1. With no date stored yet the answer is 0.
    return elapsed ? static_cast<int>(elapsed->TotalDays()) : 0;
}

void SystemRoot::EnableFps() {
    Node& root = Instance().GetNode();
    auto* counter = root.Get<FPSCounter>();
    (counter ? *counter : root.Add<FPSCounter>()).SetEnabled(true);
}

void SystemRoot::OnCreate() {
    SingletonPersistent::OnCreate();
    ApplyDeviceType();
}

void SystemRoot::OnFirstFrame() {
    Engine::GetDevice().KeepScreenAwake();
    // Written only if absent, because a new date would restart the retention count.
    if (!Stored::Date(FirstLoginKey)) Stored::SetDateToNow(FirstLoginKey);
}

void SystemRoot::ApplyDeviceType() {
    Engine::Device& device = Engine::GetDevice();
    if (device.IsEditor) {
        SystemType = SystemType::HighEnd;
        device.TargetFrameRate = 90;
        return;
    }

    const Engine::Screen& screen = Engine::GetScreen();
    // All three tests must pass. The shorter side is measured, so orientation does not matter:
    // 1080 by 1920 passes, 720 by 1600 does not.
    const bool highEnd = static_cast<double>(device.BatteryLevel()) > 0.1 &&
                         std::min(screen.Width, screen.Height) > 720 && device.MemoryMegabytes() >= 4000;
    SystemType = highEnd ? SystemType::HighEnd : SystemType::LowEnd;
    device.TargetFrameRate = highEnd ? 60 : 45;
    Engine::Log::Info("Device Type: {}, target frameRate {}", highEnd ? "HighEnd" : "LowEnd", device.TargetFrameRate);
}

}  // namespace Telvaro

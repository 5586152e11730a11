#pragma once

#include "engine/services/Device.h"
#include "engine/services/Vibration.h"
#include "host/common/SaveSlot.h"
#include "host/web/Browser.h"

namespace Engine {

/// The phone, as far as its browser tells.
class BrowserDevice : public Device {
public:
    float BatteryLevel() const override { return BrowserBatteryLevel(); }
    int MemoryMegabytes() const override { return BrowserMemoryMegabytes(); }
    void KeepScreenAwake() override { BrowserKeepScreenAwake(); }
};

/// The phone's motor.
class BrowserVibration : public Vibration {
public:
    void Play(std::span<const int> pattern) override {
        BrowserVibrate(pattern.data(), static_cast<int>(pattern.size()));
    }
};

/// Keeps a save's texts in local storage. Once another tab has changed the save, this one writes no more.
class BrowserStorage : public SaveMedium {
public:
    explicit BrowserStorage(std::string saveName);

    Contents Read(const std::string& name) override;
    std::string Write(const std::string& name, const std::string& text) override;

private:
    std::string _saveName;
    std::optional<std::string> _knownSave;
};

}  // namespace Engine

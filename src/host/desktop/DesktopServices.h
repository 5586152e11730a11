#pragma once

#include <string>

#include <AL/alc.h>

#include "engine/services/Device.h"
#include "engine/services/Vibration.h"

namespace Engine {

/// The computer's battery, memory and screen saver.
class DesktopDevice : public Device {
public:
    float BatteryLevel() const override;
    int MemoryMegabytes() const override;
    void KeepScreenAwake() override;
};

/// A computer has no motor.
class NoVibration : public Vibration {
public:
    void Play(std::span<const int>) override {}
};

/// The default sound device, or null.
ALCdevice* OpenSoundDevice();
/// The save's place in the user's data folder.
std::string DefaultSavePath();

}  // namespace Engine

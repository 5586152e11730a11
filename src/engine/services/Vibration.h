#pragma once

#include <span>

namespace Engine {

/// The device's vibration motor; where there is none, nothing happens.
class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Initialize() {}
    /// Milliseconds of rest and of vibration in turn, starting with a rest.
    virtual void Play(std::span<const int> pattern) = 0;

    void Pulse(int milliseconds) {
        const int pattern[] = {0, milliseconds};
        Play(pattern);
    }
};

Vibration& GetVibration();

}  // namespace Engine

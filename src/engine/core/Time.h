#pragma once

namespace Engine {

/// The game's own time, in seconds, which only stepping advances.
class Time {
public:
    /// The length of this frame in game time.
    static float Delta() { return _delta; }
    /// Game time since launch.
    static double Now() { return _now; }
    /// Time since launch, whatever the scale.
    static double Unscaled() { return _unscaled; }
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

private:
    friend class Runtime;

    static void Reset() {
        _now = _unscaled = _delta = 0;
        _scale = 1;
    }
    static void Advance(float seconds) {
        _delta = seconds * _scale;
        _now += _delta;
        _unscaled += seconds;
    }

    static inline float _delta = 0;
    static inline float _scale = 1;
    static inline double _now = 0;
    static inline double _unscaled = 0;
};

}  // namespace Engine

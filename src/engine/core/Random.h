#pragma once

#include <cstdint>

namespace Engine {

/// A small seeded generator that gives the same numbers on every host.
class RandomStream {
public:
    RandomStream() = default;
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    std::uint32_t Next() {
        std::uint64_t mixed = _state += 0x9e3779b97f4a7c15u;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
        return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
    }
    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// The upper end is excluded; an empty range gives `min`.
    int Range(int min, int max) {
        const std::uint64_t span = max > min ? static_cast<std::uint64_t>(std::int64_t{max} - min) : 0;
        return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
    }

private:
    std::uint64_t _state = 0;
};

/// The game's one generator, seeded at launch. What is only seen or heard draws from streams of its own.
class Random {
public:
    static void Seed(std::uint64_t seed) { _stream = RandomStream(seed); }
    static float Value() { return _stream.Value(); }
    static float Range(float min, float max) { return _stream.Range(min, max); }
    static int Range(int min, int max) { return _stream.Range(min, max); }

private:
    static inline RandomStream _stream{0};
};

}  // namespace Engine

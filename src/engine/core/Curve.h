#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// A value over time, given by keys in ascending time and constant before the first and after the last.
class Curve {
public:
    /// How the value gets from a key to the next one.
    enum class Blend { Smooth, Linear, Step };

    struct Key {
        float Time = 0;
        float Value = 0;
        Blend ToNext = Blend::Smooth;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    void AddKey(const Key& key) { _keys.push_back(key); }
    bool IsEmpty() const { return _keys.empty(); }
    /// Zero for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace Engine

#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;
class RectNode;

enum class CycleMode : std::uint8_t { Restart, Yoyo };
inline constexpr int Endless = -1;

/// A handle to an animation of one value. It goes stale when the tween ends, and a stale handle ignores every call.
///
/// A tween first steps in the next tween pass, reads its start value when its turn comes, eases out-quad unless told
/// otherwise, and ends silently with its target.
///
///     _pulse = Tween::Scale(*m_Label, 1.8f, 0.2f).Eased(Ease::InOutSine).Cycles(Endless, CycleMode::Yoyo);
class Tween {
public:
    /// Animates a field of `target`.
    static Tween To(const Object& target, float& field, float to, float duration);
    static Tween To(const Object& target, Vec2& field, Vec2 to, float duration);
    static Tween To(const Object& target, Vec3& field, Vec3 to, float duration);
    static Tween To(const Object& target, Color& field, Color to, float duration);
    /// Hands each step's value to `apply`.
    static Tween Custom(const Object& target, float from, float to, float duration, Callback<float> apply);
    static Tween Delay(const Object& owner, float seconds, Callback<> callback);

    static Tween Position(Node& node, Vec3 to, float duration);
    static Tween PositionX(Node& node, float to, float duration);
    static Tween PositionY(Node& node, float to, float duration);
    /// On a canvas the local position is the anchored position.
    static Tween LocalPosition(Node& node, Vec3 to, float duration);
    static Tween LocalPositionX(Node& node, float to, float duration);
    static Tween LocalPositionY(Node& node, float to, float duration);
    static Tween Scale(Node& node, Vec3 to, float duration);
    static Tween Scale(Node& node, float to, float duration) { return Scale(node, Vec3(to), duration); }
    /// Turns the short way to the given Euler angles.
    static Tween LocalRotation(Node& node, Vec3 to, float duration);
    /// Runs through every angle on the way, whole turns included.
    static Tween LocalAngles(Node& node, Vec3 to, float duration);

    static Tween Tint(Graphic& graphic, Color to, float duration);
    static Tween Alpha(Graphic& graphic, float to, float duration);
    static Tween Alpha(CanvasGroup& group, float to, float duration);
    static Tween Fill(Image& image, float to, float duration);
    static Tween SizeDelta(RectNode& rect, Vec2 to, float duration);

    /// A punch swings about the rest value, dying away, and ends on it. One that starts during another on the same
    /// property takes over its rest value.
    static Tween PunchLocalPosition(Node& node, Vec3 strength, float duration, float frequency = 10);
    static Tween PunchScale(Node& node, Vec3 strength, float duration, float frequency = 10);
    static Tween PunchLocalRotation(Node& node, Vec3 strength, float duration, float frequency = 10);
    /// A punch whose axes swing out of step.
    static Tween ShakeScale(Node& node, Vec3 strength, float duration, float frequency = 10);

    /// Stops every tween, sequence and delay in the game.
    static void StopAll();
    /// These reach what has this very object as its target or owner, inside sequences too. A node and each of its
    /// components are separate targets. They are completed oldest first, and a sequence's steps in their order.
    static void StopAll(const Object& target);
    static void CompleteAll(const Object& target);
    /// Whether starting a tween on an inactive node is logged, as it is at first in the editor.
    static void WarnOnInactiveTarget(bool warn);

    // Set these before the tween first steps, and before it joins a sequence.

    /// The start value, on every axis.
    Tween From(float value) const;
    Tween Eased(Ease ease) const;
    /// With `Yoyo`, the way there and the way back are a cycle each.
    Tween Cycles(int count, CycleMode mode = CycleMode::Restart) const;
    /// Runs when the last cycle ends, by which time the handle is stale; not when the tween is stopped.
    Tween OnComplete(Callback<> callback) const;

    /// True until it ends or is stopped, paused or not.
    bool IsAlive() const;
    bool IsPaused() const;
    void SetPaused(bool paused) const;
    void SetSpeed(float speed) const;
    /// Ends it where it stands.
    void Stop() const;
    /// Runs the rest of the current cycle now, callbacks included, and ends there.
    void Complete() const;

private:
    friend class Sequence;
    friend class Tweens;

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

/// A timeline of tweens, waits and calls; each step of its making returns it, so that it reads top to bottom.
///
///     NewSequence().Then(Tween::Alpha(*m_Text, 1, 0.2f)).Wait(2).Call([this] { Next(); });
///
/// A tween that joins it is run by it from then on. Build it in one go, before it first steps.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create(const Object& owner);

    /// Starts after everything so far has ended.
    Sequence Then(Tween tween) const;
    /// Starts together with the last `Then`, `Wait` or `Call`.
    Sequence With(Tween tween) const;
    /// Starts at the given time from the sequence's start.
    Sequence At(float time, Tween tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Callback<> callback) const;

    /// Each cycle plays the steps again, from the start values that they read the first time.
    Sequence Cycles(int count) const { return Sequence(Tween::Cycles(count)); }
    Sequence OnComplete(Callback<> callback) const { return Sequence(Tween::OnComplete(std::move(callback))); }

private:
    explicit Sequence(Tween handle) : Tween(handle) {}
};

}  // namespace Engine

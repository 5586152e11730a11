/*
 * Turns the public tween calls into entries of the pool that GetTweens returns. A factory creates
 * a slot, fills in its motion and track, and hands back a handle; the chained setters look that
 * handle up again and change the slot in place. Nothing is animated here: values first move when
 * the pool steps or a tween is completed. Sequences are slots as well, and their building calls
 * place other tweens on a timeline by start time.
 */
#include "engine/tween/Tween.h"

#include "engine/services/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

using Kind = Tweens::Kind;

/// Calls `change` with the tween's index, unless the handle is stale.
template <class Change>
Tween IfAlive(Tween handle, Change change) {
    // Find also fails once the target is dead, so `change` never touches a slot whose field may be
    // gone. The handle is returned either way, which lets calls be chained on a stale one.
    Tweens& tweens = GetTweens();
    if (const Tweens::Index index = tweens.Find(handle); index != Tweens::None) change(tweens, index);
    return handle;
}

// Binds `width` adjacent floats, starting at `field`, to the target's lifetime. The field must
// live as long as the target, as the pool checks nothing else before writing to it.
Tween Make(Kind type, const Object& target, float* field, int width, Vec4 to, float duration) {
    return IfAlive(GetTweens().Create(type, target.GetLifetime(), duration), [&](Tweens& tweens, Tweens::Index index) {
        Tweens::Motion& motion = tweens.MotionAt(index);
        motion.Field = field;
        motion.Width = static_cast<std::uint8_t>(width);
        motion.To = to;
    });
}

// Passes the node through so that it can wrap an argument; an inactive node is only logged, and
// the tween starts all the same.
Node& Checked(Node& node) {
    if (GetTweens().WarnsOnInactiveTarget && !node.IsActiveInHierarchy()) {
        Log::Info("A tween was started on the inactive object {}", node.Name);
    }
    return node;
}

// For values that are read and set through the node rather than through a bare float pointer,
// hence the null field. `to` is packed from its first component: component 0 belongs to
// `firstAxis`, component 1 to the axis after it.
Tween ThroughNode(Kind type, Node& node, int firstAxis, int width, Vec3 to, float duration) {
    return IfAlive(Make(type, Checked(node), nullptr, width, {to, 0}, duration),
                   [&](Tweens& tweens, Tweens::Index index) {
                       tweens.TrackAt(index).Subject = &node;
                       tweens.TrackAt(index).FirstAxis = firstAxis;
                   });
}

// The strength goes into the slot that otherwise holds the end value; the pool uses it as the
// amplitude about the rest value.
Tween Swing(Kind type, Node& node, Vec3& field, Vec3 strength, float duration, float frequency) {
    return IfAlive(Make(type, Checked(node), &field.x, 3, {strength, 0}, duration),
                   [&](Tweens& tweens, Tweens::Index index) { tweens.TrackAt(index).Frequency = frequency; });
}

}  // namespace

Tween Tween::To(const Object& target, float& field, float to, float duration) {
    return Make(Kind::Field, target, &field, 1, Vec4(to), duration);
}

Tween Tween::To(const Object& target, Vec2& field, Vec2 to, float duration) {
    return Make(Kind::Field, target, &field.x, 2, {to, 0, 0}, duration);
}

Tween Tween::To(const Object& target, Vec3& field, Vec3 to, float duration) {
    return Make(Kind::Field, target, &field.x, 3, {to, 0}, duration);
}

Tween Tween::To(const Object& target, Color& field, Color to, float duration) {
    // The channels are written as four floats from `r` on, so Color has to keep r, g, b and a
    // adjacent and in that order.
    return Make(Kind::Field, target, &field.r, 4, {to.r, to.g, to.b, to.a}, duration);
}

Tween Tween::Custom(const Object& target, float from, float to, float duration, Callback<float> apply) {
    // There is no field to read a start value from, so From has to supply it.
    return IfAlive(Make(Kind::Custom, target, nullptr, 1, Vec4(to), duration).From(from),
                   [&](Tweens& tweens, Tweens::Index index) { tweens.TrackAt(index).Apply = std::move(apply); });
}

Tween Tween::Delay(const Object& owner, float seconds, Callback<> callback) {
    // A delay shows nothing while it runs; its whole effect is the completion callback, which is
    // dropped if the owner dies first.
    return GetTweens().Create(Kind::Delay, owner.GetLifetime(), seconds).OnComplete(std::move(callback));
}

Tween Tween::Position(Node& node, Vec3 to, float duration) {
    return ThroughNode(Kind::WorldPosition, node, 0, 3, to, duration);
}

Tween Tween::PositionX(Node& node, float to, float duration) {
    return ThroughNode(Kind::WorldPosition, node, 0, 1, Vec3(to), duration);
}

Tween Tween::PositionY(Node& node, float to, float duration) {
    // With first axis 1 and width 1 only component 0 of the target is used, so the number is
    // spread over all components to be found there.
    return ThroughNode(Kind::WorldPosition, node, 1, 1, Vec3(to), duration);
}

Tween Tween::LocalPosition(Node& node, Vec3 to, float duration) {
    return To(Checked(node), node.LocalPosition, to, duration);
}

Tween Tween::LocalPositionX(Node& node, float to, float duration) {
    return To(Checked(node), node.LocalPosition.x, to, duration);
}

Tween Tween::LocalPositionY(Node& node, float to, float duration) {
    return To(Checked(node), node.LocalPosition.y, to, duration);
}

Tween Tween::Scale(Node& node, Vec3 to, float duration) {
    return To(Checked(node), node.LocalScale, to, duration);
}

Tween Tween::LocalRotation(Node& node, Vec3 to, float duration) {
    // Goes through the node because the angles are blended as rotations; LocalAngles below blends
    // the three numbers themselves, so 0 to 720 makes two turns.
    return ThroughNode(Kind::LocalRotation, node, 0, 3, to, duration);
}

Tween Tween::LocalAngles(Node& node, Vec3 to, float duration) {
    return To(Checked(node), node.LocalAngles, to, duration);
}

Tween Tween::Tint(Graphic& graphic, Color to, float duration) {
    return To(graphic, graphic.m_Color, to, duration);
}

Tween Tween::Alpha(Graphic& graphic, float to, float duration) {
    // Animates the one channel and leaves the others alone, so it can run beside other changes to
    // the colour.
    return To(graphic, graphic.m_Color.a, to, duration);
}

Tween Tween::Alpha(CanvasGroup& group, float to, float duration) {
    return To(group, group.m_Alpha, to, duration);
}

Tween Tween::Fill(Image& image, float to, float duration) {
    return To(image, image.m_FillAmount, to, duration);
}

Tween Tween::SizeDelta(RectNode& rect, Vec2 to, float duration) {
    return To(Checked(rect), rect.SizeDelta, to, duration);
}

Tween Tween::PunchLocalPosition(Node& node, Vec3 strength, float duration, float frequency) {
    return Swing(Kind::Punch, node, node.LocalPosition, strength, duration, frequency);
}

Tween Tween::PunchScale(Node& node, Vec3 strength, float duration, float frequency) {
    return Swing(Kind::Punch, node, node.LocalScale, strength, duration, frequency);
}

Tween Tween::PunchLocalRotation(Node& node, Vec3 strength, float duration, float frequency) {
    return Swing(Kind::Punch, node, node.LocalAngles, strength, duration, frequency);
}

Tween Tween::ShakeScale(Node& node, Vec3 strength, float duration, float frequency) {
    return Swing(Kind::Shake, node, node.LocalScale, strength, duration, frequency);
}

void Tween::StopAll() {
    GetTweens().StopAll(nullptr);
}

void Tween::StopAll(const Object& target) {
    GetTweens().StopAll(&target);
}

void Tween::CompleteAll(const Object& target) {
    GetTweens().CompleteAll(target);
}

void Tween::WarnOnInactiveTarget(bool warn) {
    GetTweens().WarnsOnInactiveTarget = warn;
}

Tween Tween::From(float value) const {
    return IfAlive(*this, [&](Tweens& tweens, Tweens::Index index) {
        // HasFrom keeps the pool from reading the current value when the tween begins. Punches and
        // shakes read their rest value regardless, so this has no effect on them.
        tweens.MotionAt(index).From = Vec4(value);
        tweens.TrackAt(index).HasFrom = true;
    });
}

Tween Tween::Eased(Ease ease) const {
    return IfAlive(*this, [&](Tweens& tweens, Tweens::Index index) { tweens.MotionAt(index).Easing = ease; });
}

Tween Tween::Cycles(int count, CycleMode mode) const {
    return IfAlive(*this, [&](Tweens& tweens, Tweens::Index index) {
        // Joining a sequence uses this count to work out the sequence's length, so it has to be
        // set before that. A count below 1 other than Endless still plays one cycle.
        tweens.TrackAt(index).Cycles = count;
        tweens.TrackAt(index).Mode = mode;
    });
}

Tween Tween::OnComplete(Callback<> callback) const {
    // There is room for one callback; a second call replaces the first.
    return IfAlive(
        *this, [&](Tweens& tweens, Tweens::Index index) { tweens.TrackAt(index).OnComplete = std::move(callback); });
}

bool Tween::IsAlive() const {
    return GetTweens().Find(*this) != Tweens::None;
}

bool Tween::IsPaused() const {
    // The liveness check comes first because a stale handle's index may by now belong to another
    // tween.
    return IsAlive() && GetTweens().TrackAt(_index).Paused;
}

void Tween::SetPaused(bool paused) const {
    IfAlive(*this, [&](Tweens& tweens, Tweens::Index index) {
        tweens.TrackAt(index).Paused = paused;
        // The pass has a shortcut that looks at neither pause nor speed, so the slot must be
        // reclassified whenever one of them changes. Both act on tweens that the pass runs itself;
        // a step inside a sequence follows the sequence's time.
        tweens.UpdatePlainness(index);
    });
}

void Tween::SetSpeed(float speed) const {
    IfAlive(*this, [&](Tweens& tweens, Tweens::Index index) {
        tweens.TrackAt(index).Speed = speed;
        tweens.UpdatePlainness(index);
    });
}

void Tween::Stop() const {
    // Ending skips the completion callback and, for a sequence, ends its steps too.
    IfAlive(*this, [](Tweens& tweens, Tweens::Index index) { tweens.End(index); });
}

void Tween::Complete() const {
    IfAlive(*this, [](Tweens& tweens, Tweens::Index index) { tweens.Complete(index); });
}

Sequence Sequence::Create(const Object& owner) {
    // The length starts at zero and grows as steps and waits are added.
    return Sequence(GetTweens().Create(Kind::Sequence, owner.GetLifetime(), 0));
}

Sequence Sequence::Then(Tween tween) const {
    // Wait(0) moves the group's start to the current end without adding time. With a length of
    // 0.2, a tween of 0.3 starts at 0.2 and brings the length to 0.5; a following With starts at
    // 0.2 as well.
    return Wait(0).With(tween);
}

Sequence Sequence::With(Tween tween) const {
    return Sequence(IfAlive(*this, [&](Tweens& tweens, Tweens::Index index) {
        if (tween.IsAlive()) tweens.Insert(index, tweens.TrackAt(index).GroupStart, tween._index);
    }));
}

Sequence Sequence::At(float time, Tween tween) const {
    return Sequence(IfAlive(*this, [&](Tweens& tweens, Tweens::Index index) {
        // The group's start stays where it was, so a later With does not line up with this tween.
        if (tween.IsAlive()) tweens.Insert(index, time, tween._index);
    }));
}

Sequence Sequence::Wait(float seconds) const {
    return Sequence(IfAlive(*this, [&](Tweens& tweens, Tweens::Index index) {
        Tweens::Track& track = tweens.TrackAt(index);
        // Taken before the wait is added, so a With after a Wait starts as the wait begins, while
        // a Then starts once it is over.
        track.GroupStart = track.Length;
        if (seconds > 0) track.Length += seconds;
    }));
}

Sequence Sequence::Call(Callback<> callback) const {
    IfAlive(*this, [&](Tweens& tweens, Tweens::Index index) {
        // The call is a delay of no length that shares the sequence's own target, so it lives and
        // dies with the sequence's owner.
        Then(tweens.Create(Kind::Delay, tweens.MotionAt(index).Target, 0).OnComplete(std::move(callback)));
    });
    return *this;
}

}  // namespace Engine

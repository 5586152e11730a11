/*
 * Lays a clip's curves over the joints' rest pose. Enter picks the clip and its start time, Step
 * moves the time on and follows the chain of next states, and ApplyPose writes the result to the
 * joints. An animator stands in the list of playing animators only while it runs and has a clip
 * under way, so Step uses _clip without a null check. That pointer leads into m_Clips, which must
 * not change while a clip is set.
 */
#include "engine/graphics/Animator.h"

#include <algorithm>

#include "engine/graphics/SpriteRenderer.h"

namespace Engine {

void Animator::SetTrigger(NameId state) {
    const AnimationClip* clip = FindClip(state);
    // Only a clip that names itself as next carries on; triggering a one-shot again restarts it.
    const bool keepsLooping = clip && clip == _clip && clip->Next == state;
    if (clip && !keepsLooping) Enter(*clip, 0, true);
}

void Animator::Play(NameId state, float normalizedTime) {
    const AnimationClip* clip = FindClip(state);
    if (!clip) return;
    Enter(*clip, normalizedTime * clip->Duration, false);
    if (IsRunning()) ApplyPose();
}

void Animator::OnRunningChanged(bool running) {
    if (!running) {
        // Forgetting the clip makes the next switch-on begin with the default state, unless
        // another state is asked for meanwhile.
        _clip = nullptr;
        GetPlayingAnimators().Remove(_slot);
        return;
    }
    // Read once only: later the joints hold animated values, which would shift the rest pose.
    if (_rest.empty()) ReadPose(_rest);
    if (_clip) {
        // Entered again because the first call, made while off, could not join the playing list.
        Enter(*_clip, _time, false);
    } else if (m_DefaultState) {
        Play(*m_DefaultState);
    }
}

const AnimationClip* Animator::FindClip(NameId state) const {
    if (!m_Clips) return nullptr;
    const auto clip =
        std::find_if(m_Clips->begin(), m_Clips->end(), [&](const auto& each) { return each.Name == state; });
    return clip == m_Clips->end() ? nullptr : &*clip;
}

// A state asked for while the animator is off is kept for when it comes on.
void Animator::Enter(const AnimationClip& clip, float time, bool blend) {
    _clip = &clip;
    _time = time;
    _blendLeft = blend ? m_BlendDuration : 0;
    if (_blendLeft > 0) ReadPose(_blendFrom);
    if (IsRunning()) GetPlayingAnimators().Add(*this, _slot);
}

void Animator::Step(float seconds) {
    _time += seconds * m_Speed;
    _blendLeft -= seconds;
    if (_time >= _clip->Duration) {
        const AnimationClip* next = _clip->Next ? FindClip(*_clip->Next) : nullptr;
        if (!next) {
            // No further step will come to finish a blend, so it is dropped; otherwise the joints
            // would freeze partway.
            _blendLeft = 0;
            GetPlayingAnimators().Remove(_slot);
        } else if (next == _clip) {
            // Keeps the overshoot, so loops don't drift: 0.6 s into a 0.5 s clip becomes 0.1. A
            // length of 0 would make fmod return NaN.
            _time = _clip->Duration > 0 ? std::fmod(_time, _clip->Duration) : 0;
        } else {
            Enter(*next, _time - _clip->Duration, true);
        }
    }
    ApplyPose();
}

void Animator::ReadPose(std::vector<Pose>& pose) const {
    pose.resize(m_Joints.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if (const Node* joint = m_Joints[i]) pose[i] = {joint->LocalPosition, joint->LocalScale, joint->LocalAngles.z};
    }
}

void Animator::ApplyPose() {
    using Channel = AnimationClip::Channel;
    // Starting afresh from the rest pose keeps the offsets from piling up frame after frame.
    _pose = _rest;
    for (const AnimationClip::Track& track : _clip->Tracks) {
        const auto joint = static_cast<std::size_t>(track.Joint);
        // A negative index turns into a huge one in the cast, so this test catches it too.
        if (joint >= _pose.size() || !m_Joints[joint]) continue;
        Pose& pose = _pose[joint];
        const float value = track.Values.Evaluate(_time);
        switch (track.Moves) {
            case Channel::X: pose.Position.x += value; break;
            case Channel::Y: pose.Position.y += value; break;
            case Channel::Angle: pose.Angle += value; break;
            case Channel::ScaleX: pose.Scale.x *= value; break;
            case Channel::ScaleY: pose.Scale.y *= value; break;
        }
    }

    for (std::size_t i = 0; i < _pose.size(); ++i) {
        Node* joint = m_Joints[i];
        if (!joint) continue;
        Pose pose = _pose[i];
        if (_blendLeft > 0) {
            const Pose& from = _blendFrom[i];
            // Falls from 1 to 0: with 0.02 s left of 0.08, a quarter of the old pose remains.
            const float left = _blendLeft / m_BlendDuration;
            pose = {Lerp(pose.Position, from.Position, left), Lerp(pose.Scale, from.Scale, left),
                    Lerp(pose.Angle, from.Angle, left)};
        }
        joint->LocalPosition = {pose.Position, joint->LocalPosition.z};
        joint->LocalScale = {pose.Scale, joint->LocalScale.z};
        joint->LocalAngles.z = pose.Angle;
    }

    for (const AnimationClip::Frame& frame : _clip->Frames) {
        // The last entry whose time has come wins, so Frames must be in order of time.
        if (m_Renderer && frame.Time <= _time) m_Renderer->m_Sprite = frame.Picture;
    }
}

}  // namespace Engine

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/NameId.h"
#include "engine/scene/Component.h"

namespace Engine {

class SpriteRenderer;
struct Sprite;

/// One named state of an animator: curves that move joints away from their rest pose, and changes of picture.
struct AnimationClip {
    /// Positions and angles are added to the rest pose, scales multiply it.
    enum class Channel { X, Y, Angle, ScaleX, ScaleY };

    struct Track {
        /// An index into the animator's joints.
        int Joint = 0;
        Channel Moves = Channel::X;
        /// Over seconds.
        Curve Values;
    };
    struct Frame {
        float Time = 0;
        const Sprite* Picture = nullptr;
    };

    NameId Name;
    float Duration = 1;
    /// The state that follows: its own name to loop, none to hold the last pose.
    std::optional<NameId> Next;
    std::vector<Track> Tracks;
    std::vector<Frame> Frames;
};

/// Plays keyframed states on a set of joints, whose pose when it is first switched on is their rest pose.
class Animator : public Component {
public:
    /// Shared between all animators of a kind.
    std::shared_ptr<const std::vector<AnimationClip>> m_Clips;
    /// Entries may be null, for joints that this figure lacks. The animator overwrites their local values.
    std::vector<Node*> m_Joints;
    /// Shows the clips' frames.
    SpriteRenderer* m_Renderer = nullptr;
    /// Plays whenever the animator is switched on.
    std::optional<NameId> m_DefaultState;
    float m_Speed = 1;
    /// The seconds over which a trigger blends into its state.
    float m_BlendDuration = 0.08f;

    /// Blends into the state of that name, from its start; a loop that is already playing carries on.
    /// An unknown name is ignored.
    void SetTrigger(NameId state);
    /// Jumps into the state at once, at the given share of its length.
    void Play(NameId state, float normalizedTime = 0);
    bool IsPlaying(NameId state) const { return _clip && _clip->Name == state; }

private:
    friend class Runtime;

    struct Pose {
        Vec2 Position;
        Vec2 Scale;
        float Angle = 0;
    };

    void OnRunningChanged(bool running) override;
    void Step(float seconds);
    const AnimationClip* FindClip(NameId state) const;
    void Enter(const AnimationClip& clip, float time, bool blend);
    void ReadPose(std::vector<Pose>& pose) const;
    void ApplyPose();

    ListSlot _slot;
    const AnimationClip* _clip = nullptr;
    float _time = 0;
    float _blendLeft = 0;
    std::vector<Pose> _rest;
    std::vector<Pose> _blendFrom;
    std::vector<Pose> _pose;
};

ActiveList<Animator>& GetPlayingAnimators();

}  // namespace Engine

/*
 * Turns hand-set poses into keyframe clips for figures, and adds two small clips for gear.
 * MakeFigureClips picks lists of keys by gait, technique and attack delay. MakeClip then runs each
 * list through the Bindings table, which ties a pose field to a joint and a channel, and keeps the
 * tracks that matter. The hold of a worn weapon is added last, so poses are written without it.
 * Idling and running name themselves as the next clip, attacks and the cheer lead back to idling,
 * and death leads nowhere.
 */
#include "game/scenes/battle/UnitClips.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "game/level/battle/CharacterAnimation.h"

namespace Telvaro {

using Engine::AnimationClip;
using Engine::Curve;
using Engine::NameId;

namespace {

using Channel = AnimationClip::Channel;

/// How far a figure that faces right is from its drawing, in reference pixels and in degrees anticlockwise.
struct Pose {
    // The figure faces right, so a positive value moves it forward.
    float X = 0;
    float Y = 0;
    // Turns the whole figure, whereas Lean turns the body joint alone.
    float Tumble = 0;
    /// The share by which it is shorter and wider.
    float Squash = 0;
    float Lean = 0;
    float Head = 0;
    float Arm = 0;
    // Slides the front arm along x, in pixels, where Arm turns it.
    float Reach = 0;
    float Weapon = 0;
    float OffArm = 0;
    float Leg = 0;
    float OffLeg = 0;
    // Turns the extra joint, which swings against OffArm in the wing poses.
    float Extra = 0;
};

// Time is in seconds from the start of the clip. Keys must be listed in rising order, since
// MakeClip takes the clip's length from the last one.
struct Key {
    float Time = 0;
    Pose Shape;
};

/// One track of a clip: its value is `Rest` plus `Factor` times a field of the pose.
struct Binding {
    // A pointer to a member lets one loop read any field of a pose, without a case for each.
    float Pose::*Field;
    Joint Moved;
    Channel Moves;
    float Factor = 1;
    float Rest = 0;
};

// Poses give lengths in pixels and tracks take world units, so X, Y and Reach are scaled by this.
// Angles pass through unscaled.
constexpr float Pixel = 1 / Engine::PixelsPerUnit;
// Squash drives two tracks: at 0.1 the width is 1 + 0.7 * 0.1 = 1.07 and the height 1 - 0.1 = 0.9.
// The rest value of 1 keeps the natural size when Squash is 0. A new field of Pose needs a row
// here, or neither MakeClip nor Exaggerated will carry it.
constexpr Binding Bindings[] = {
    {&Pose::X, Joint::Whole, Channel::X, Pixel},
    {&Pose::Y, Joint::Whole, Channel::Y, Pixel},
    {&Pose::Tumble, Joint::Whole, Channel::Angle},
    {&Pose::Squash, Joint::Whole, Channel::ScaleX, 0.7f, 1},
    {&Pose::Squash, Joint::Whole, Channel::ScaleY, -1, 1},
    {&Pose::Lean, Joint::Body, Channel::Angle},
    {&Pose::Head, Joint::Head, Channel::Angle},
    {&Pose::Arm, Joint::ArmFront, Channel::Angle},
    {&Pose::Reach, Joint::ArmFront, Channel::X, Pixel},
    {&Pose::Weapon, Joint::Weapon, Channel::Angle},
    {&Pose::OffArm, Joint::ArmBack, Channel::Angle},
    {&Pose::Leg, Joint::LegFront, Channel::Angle},
    {&Pose::OffLeg, Joint::LegBack, Channel::Angle},
    {&Pose::Extra, Joint::Extra, Channel::Angle},
};

// Scales every bound field. Squash is bound twice and so visited twice, which does no harm because
// the result is assigned from the source and not multiplied in place.
Pose Exaggerated(const Pose& pose, float factor) {
    Pose result;
    for (const Binding& binding : Bindings) result.*binding.Field = pose.*binding.Field * factor;
    return result;
}

/// `hold` is added to every key.
AnimationClip MakeClip(NameId name, std::optional<NameId> next, const std::vector<Key>& keys, const Pose& hold) {
    // Reads the last key, so the list must not be empty.
    AnimationClip clip{.Name = name, .Duration = keys.back().Time, .Next = next};
    for (const Binding& binding : Bindings) {
        AnimationClip::Track track{.Joint = static_cast<int>(binding.Moved), .Moves = binding.Moves};
        // Tests the pose's value and not the final one, which for a scale is 1 even at rest. The
        // hold counts too: a weapon held at -35 degrees gets its constant track even in a clip
        // that never swings it. A field that is 0 in all keys gets no track.
        bool moves = false;
        for (const Key& key : keys) {
            const float value = key.Shape.*binding.Field + hold.*binding.Field;
            track.Values.AddKey({key.Time, binding.Rest + binding.Factor * value});
            moves |= value != 0;
        }
        if (moves) clip.Tracks.push_back(std::move(track));
    }
    return clip;
}

/// Evenly spaced poses that end where they began.
std::vector<Key> Cycle(float seconds, std::initializer_list<Pose> poses) {
    // Four poses over 0.44 s get keys at 0, 0.11, 0.22 and 0.33, and the first pose again at 0.44,
    // so the loop closes without a jump. The number of keys stored so far gives each pose its
    // time. At least one pose is needed, both for the division and for the closing key.
    std::vector<Key> keys;
    const float step = seconds / static_cast<float>(poses.size());
    for (const Pose& pose : poses) keys.push_back({step * static_cast<float>(keys.size()), pose});
    keys.push_back({seconds, *poses.begin()});
    return keys;
}

// The wings are OffArm and Extra, turned opposite ways. On the downstroke the figure rises by 12
// pixels, as if the beat lifted it.
constexpr Pose WingsUp{.OffArm = -28, .Extra = 28};
constexpr Pose WingsDown{.Y = 12, .OffArm = 42, .Extra = -42};

// Flyers beat the same wings as in Running, but in 0.36 s instead of 0.28 s. Floaters bob between
// 6 and 18 pixels and never touch the ground line. The rest breathe by a slight squash, stompers
// more slowly.
std::vector<Key> Idling(Gait gait) {
    if (gait == Gait::Fly) return Cycle(0.36f, {WingsUp, WingsDown});
    if (gait == Gait::Float) return Cycle(1.8f, {{.Y = 6}, {.Y = 18, .Head = 3, .Arm = 4, .OffArm = -8, .Extra = -6}});
    return Cycle(gait == Gait::Stomp ? 1.7f : 1.1f,
                 {{}, {.Squash = 0.035f, .Head = -2.5f, .Arm = -5, .Weapon = 3, .OffArm = 5, .Extra = 7}});
}

std::vector<Key> Running(Gait gait) {
    // clang-format off
    switch (gait) {
        // The first and third poses are the steps, with the legs swapped and the arms swinging
        // against them. Between them the body rises by 10 pixels while the legs pass through 0.
        case Gait::Walk:
            return Cycle(0.44f, {
                {.Squash = 0.05f, .Lean = -7, .Head = 2, .Arm = 16, .Weapon = -10, .OffArm = -24, .Leg = -36,
                 .OffLeg = 36},
                {.Y = 10, .Squash = -0.04f, .Lean = -4, .Head = 5, .Extra = -9},
                {.Squash = 0.05f, .Lean = -7, .Head = -1, .Arm = -12, .Weapon = 8, .OffArm = 20, .Leg = 30,
                 .OffLeg = -30},
                {.Y = 10, .Squash = -0.04f, .Lean = -4, .Head = 5, .Extra = -9},
            });
        // Built like the walk but twice as slow, and the whole figure rocks by 2 degrees to one
        // side and then to the other.
        case Gait::Stomp:
            return Cycle(0.9f, {
                {.Squash = 0.04f, .Lean = -5, .Head = -2, .Arm = 7, .Weapon = -6, .OffArm = -12, .Leg = -20,
                 .OffLeg = 20},
                {.Y = 9, .Tumble = 2, .Squash = -0.02f, .Head = 2, .Extra = 12},
                {.Squash = 0.04f, .Lean = -5, .Head = -2, .Arm = -7, .Weapon = 3, .OffArm = 10, .Leg = 20,
                 .OffLeg = -20},
                {.Y = 9, .Tumble = -2, .Squash = -0.02f, .Head = 2, .Extra = 12},
            });
        // Both arms swing together and both legs against them; the second pose turns all four the
        // other way.
        case Gait::Gallop:
            return Cycle(0.36f, {
                {.Y = 12, .Tumble = 5, .Squash = 0.06f, .Head = -4, .Arm = 48, .OffArm = 34, .Leg = -42, .OffLeg = -30,
                 .Extra = 16},
                {.Tumble = -4, .Squash = -0.04f, .Head = 5, .Arm = -32, .OffArm = -42, .Leg = 32, .OffLeg = 42,
                 .Extra = -10},
            });
        case Gait::Fly: return Cycle(0.28f, {WingsUp, WingsDown});
        case Gait::Float:
            return Cycle(1.4f, {
                {.Y = 6, .Lean = -4, .Head = 3, .Extra = -6},
                {.Y = 20, .Lean = -6, .Head = 5, .OffArm = -8, .Extra = -14},
            });
    }
    // clang-format on
    return {};
}

// The two extremes of an attack: the pose it gathers in and the pose it strikes or kicks into.
// Attacking sets their times.
struct Blow {
    Pose Windup;
    Pose Release;
};

// Each release moves the figure forward, except those of Bow and Gun, which recoil to an X of -8
// and -14.
Blow BlowOf(Technique technique) {
    // clang-format off
    switch (technique) {
        case Technique::Punch:
            return {
                {.X = -7, .Squash = 0.06f, .Lean = 10, .Arm = -35, .Reach = -8, .OffArm = 25},
                {.X = 22, .Lean = -14, .Head = 7, .Arm = 55, .Reach = 13, .OffArm = -40, .Leg = -25, .OffLeg = 15},
            };
        case Technique::Lunge:
            return {
                {.X = -14, .Tumble = 6, .Squash = 0.12f, .Head = 14, .Arm = 20, .OffArm = -25, .Extra = 25},
                {.X = 34, .Y = 6, .Tumble = -9, .Squash = -0.04f, .Head = -12, .Arm = 45, .OffArm = 35, .Leg = -35,
                 .OffLeg = -25, .Extra = -30},
            };
        case Technique::Breathe:
            return {
                {.X = -6, .Squash = -0.05f, .Lean = 9, .Head = 22, .Arm = 30, .OffArm = 30, .Extra = -14},
                {.X = 10, .Squash = 0.05f, .Lean = -11, .Head = -6, .Arm = -20, .OffArm = -20, .Extra = 24},
            };
        case Technique::Swing:
            return {
                {.X = -6, .Squash = -0.04f, .Lean = 9, .Head = -4, .Arm = 72, .Reach = 4, .Weapon = -28, .OffArm = 15},
                {.X = 18, .Squash = 0.06f, .Lean = -14, .Head = 8, .Arm = 6, .Reach = 7, .Weapon = -58, .OffArm = -35,
                 .Leg = -22, .OffLeg = 14, .Extra = -10},
            };
        // The arm comes down from 88 degrees to 2 while the figure drops from 12 pixels and is
        // squashed, which gives the blow its weight.
        case Technique::Smash:
            return {
                {.X = -5, .Y = 12, .Squash = -0.08f, .Lean = 11, .Head = 4, .Arm = 88, .Weapon = -34, .OffArm = -40,
                 .OffLeg = 20},
                {.X = 16, .Squash = 0.12f, .Lean = -17, .Head = 6, .Arm = 2, .Reach = 5, .Weapon = -48, .OffArm = -20,
                 .Leg = -16, .Extra = -12},
            };
        case Technique::Throw:
            return {
                {.X = -8, .Lean = 14, .Head = -8, .Arm = 95, .Weapon = -40, .OffArm = 25, .OffLeg = 25},
                {.X = 10, .Squash = 0.04f, .Lean = -13, .Head = 9, .Arm = 34, .Reach = 9, .Weapon = -80, .OffArm = -45,
                 .Leg = -30},
            };
        // The back arm does the drawing: it is pulled to -62 degrees in the windup and springs to
        // -20 on release.
        case Technique::Bow:
            return {
                {.X = -3, .Squash = 0.04f, .Lean = 8, .Head = -7, .Arm = 16, .Reach = 9, .Weapon = -12, .OffArm = -62,
                 .OffLeg = 14},
                {.X = -8, .Squash = -0.04f, .Lean = -2, .Head = 3, .Arm = 22, .Reach = 14, .Weapon = -18,
                 .OffArm = -20, .OffLeg = 10},
            };
        case Technique::Cast:
            return {
                {.Y = 9, .Squash = -0.07f, .Lean = 6, .Head = 7, .Arm = 52, .Reach = 7, .Weapon = -48, .OffArm = -55,
                 .Extra = -12},
                {.X = 6, .Squash = 0.06f, .Lean = -8, .Head = 3, .Arm = 28, .Reach = 11, .Weapon = -50, .OffArm = -15,
                 .Extra = 6},
            };
        case Technique::Gun:
            return {
                {.X = 3, .Squash = 0.05f, .Lean = -3, .Head = -6, .Reach = 4, .Weapon = 3, .Leg = -12, .OffLeg = 12},
                {.X = -14, .Squash = -0.04f, .Lean = 8, .Head = 7, .Reach = -9, .Weapon = 10, .OffArm = -35,
                 .OffLeg = 28},
            };
    }
    // clang-format on
    return {};
}

/// A strike ends at `delay`, when the damage is dealt; a bow or a gun only kicks then.
std::vector<Key> Attacking(Technique technique, float delay, const Blow& blow) {
    constexpr float Snap = 0.08f;
    // With a delay of 0.5 a swing is fully wound up at 0.42 and lands at 0.5. A bow holds its
    // windup until 0.5 and has kicked by 0.58, so its shot leaves from the drawn pose.
    const bool kicks = technique == Technique::Bow || technique == Technique::Gun;
    const float end = std::max(delay, Snap) + (kicks ? Snap : 0);
    // The second bound matters for short delays. At 0 a swing ends at 0.08, and end - Snap would
    // put the windup at 0, on top of the first key; end / 2 puts it at 0.04.
    const float start = std::max(end - Snap, end / 2);
    // The windup is nine tenths done at 70 % of its time and creeps on to full, and the release
    // eases off by a tenth before the return, so the figure never freezes in a pose.
    return {
        {0, {}},
        {start * 0.7f, Exaggerated(blow.Windup, 0.9f)},
        {start, blow.Windup},
        {end, blow.Release},
        {end + 0.1f, Exaggerated(blow.Release, 0.9f)},
        {end + 0.36f, {}},
    };
}

/// The same blow, larger and out of a leap.
Blow Mighty(const Blow& blow) {
    // The lift is added after the scaling: a smash winds up at 12 * 1.15 + 42 = 55.8 pixels. The
    // release gets no lift, so the figure comes down with the strike, and the added squash shows
    // the landing.
    Blow mighty{Exaggerated(blow.Windup, 1.15f), Exaggerated(blow.Release, 1.1f)};
    mighty.Windup.Y += 42;
    mighty.Release.Squash += 0.05f;
    return mighty;
}

// Crouches, leaps to 52 pixels at 0.24 s, lands in a squash at 0.41 s and is back at rest after
// half a second, as long as the gear's own jump clip.
std::vector<Key> Cheering() {
    return {
        {0, {}},
        {0.07f, {.Squash = 0.16f, .Arm = -15, .OffArm = 15}},
        {0.24f,
         {.Y = 52,
          .Squash = -0.1f,
          .Head = 10,
          .Arm = 62,
          .Reach = 6,
          .Weapon = -52,
          .OffArm = -85,
          .Leg = -28,
          .OffLeg = 28}},
        {0.41f, {.Squash = 0.13f, .Arm = 20, .Weapon = -15, .OffArm = -25}},
        {0.5f, {}},
    };
}

std::vector<Key> Dying() {
    // Used twice below: first overshot by 15 %, which takes the legs to about 63 degrees, then as
    // it is, so the body seems to settle. It is also the clip's last pose, with no clip to follow.
    constexpr Pose Slumped{.Y = -14,
                           .Squash = 0.16f,
                           .Lean = -20,
                           .Head = -24,
                           .Arm = -12,
                           .Weapon = -38,
                           .OffArm = 16,
                           .Leg = -55,
                           .OffLeg = 55,
                           .Extra = 14};
    return {
        {0, {}},
        {0.14f, {.X = -14, .Y = 16, .Squash = -0.1f, .Lean = 12, .Head = 22, .Arm = 55, .OffArm = -60}},
        {0.36f, {.X = -8, .Tumble = -4, .Lean = -6, .Head = -10, .Arm = 10, .OffArm = -20}},
        {0.58f, {.X = -8, .Tumble = 5, .Lean = 6, .Head = 14, .Arm = 20, .OffArm = -30}},
        {0.78f, Exaggerated(Slumped, 1.15f)},
        {0.95f, Slumped},
    };
}

/// Keeps a worn weapon clear of the face.
Pose HoldOf(const Manner& manner) {
    // A figure without a worn weapon gets no offset. Otherwise the angle adds to that of each key:
    // with -35, the -58 of a swing's release becomes -93. As MakeClip adds it last, Exaggerated
    // never scales it.
    if (!manner.WearsWeapon) return {};
    if (manner.Fights == Technique::Bow) return {.Arm = 12, .Reach = 11, .Weapon = -22};
    return {.Weapon = manner.Fights == Technique::Cast ? -24.f : -35.f};
}

}  // namespace

Clips MakeFigureClips(const Manner& manner) {
    using States = CharacterAnimation;
    // The same hold goes into all six clips, or the weapon would jump whenever one clip gives way
    // to another.
    const Pose hold = HoldOf(manner);
    const Blow blow = BlowOf(manner.Fights);
    const std::vector<Key> attack = Attacking(manner.Fights, manner.AttackDelay, blow);
    // Takes the same delay as the plain attack, so both strike at the same moment and one damage
    // timing fits either.
    const std::vector<Key> specialAttack = Attacking(manner.Fights, manner.AttackDelay, Mighty(blow));

    return std::make_shared<std::vector<AnimationClip>>(std::vector{
        MakeClip(States::IdleState, States::IdleState, Idling(manner.Walks), hold),
        MakeClip(States::RunState, States::RunState, Running(manner.Walks), hold),
        MakeClip(States::AttackState, States::IdleState, attack, hold),
        MakeClip(States::SpecialAttackState, States::IdleState, specialAttack, hold),
        MakeClip(States::JumpState, States::IdleState, Cheering(), hold),
        MakeClip(States::DeathState, std::nullopt, Dying(), hold),
    });
}

Clips MakeGearClips() {
    // Overshoots to 1.45, dips to 0.9 and ends at 1, which leaves the gear at its natural size.
    // Both scale channels use this curve, so the proportions hold.
    const Curve pop{{0, 0.3f}, {0.12f, 1.45f}, {0.22f, 0.9f}, {0.3f, 1}};
    // Leaves the ground at 0.16 s, later than a cheering figure, which is already rising from its
    // crouch at 0.07 s.
    const Curve bounce{{0.16f, 0}, {0.32f, 10 * Pixel}, {0.44f, 0}};
    // The element type is written out because it can't be deduced from bare braces with named
    // fields.
    return std::make_shared<std::vector<AnimationClip>>(std::vector<AnimationClip>{
        {.Name = GearPopState, .Duration = 0.3f, .Tracks = {{0, Channel::ScaleX, pop}, {0, Channel::ScaleY, pop}}},
        {.Name = CharacterAnimation::JumpState, .Duration = 0.5f, .Tracks = {{0, Channel::Y, bounce}}},
    });
}

}  // namespace Telvaro

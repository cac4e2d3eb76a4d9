#include "content/creatures/human/human_climb_clips.h"

#include "content/creatures/human/human_clips.h"
#include "content/creatures/rig/envelope.h"
#include "content/creatures/rig/stance.h"

#include <numbers>

namespace vorrel {
namespace {

constexpr float shimmySpeed = 0.7f; ///< m/s sideways.
constexpr float ladderSpeed = 0.9f; ///< m/s up or down.
constexpr float reachUp = 1.45f;    ///< Arm lengths above the rest place of the hands: on the edge overhead.
constexpr float reachOut = 0.64f;   ///< And ahead of it, over the top of the edge.
constexpr float hangDrop = -0.33f; ///< Hip heights by which the body hangs below its feet' place: arms nearly straight.
constexpr float handOnEdge = 90.0f; ///< Degrees by which the hands bend over the edge, palms on its top.

/// Hands up on the edge; braced feet against the wall, or legs hanging free.
Stance Hanging(bool braced, float swing = 0.0f)
{
    Stance stance;
    stance.shift = {0.0f, hangDrop, braced ? -0.05f : 0.0f};
    stance.tilt.x = braced ? 10.0f : 2.0f + 3.0f * swing;
    stance.chest.x = braced ? -8.0f : -4.0f; // The shoulders open up to the arms.
    stance.head.x = -18.0f;                  // Looking up at the edge.
    stance.MoveArms({{-0.18f, reachUp, reachOut}, handOnEdge});
    if (braced) {
        stance.MoveLegs({{0.04f, 0.36f, 0.36f}, 30.0f, 1.0f});
        stance.Move(rightLeg, {{0.0f, 0.08f, 0.0f}}); // One foot a little higher on the wall.
    } else {
        stance.Move(leftLeg, {{0.02f, 0.04f, 0.05f * swing}, 10.0f, 1.0f});
        stance.Move(rightLeg, {{0.02f, 0.08f, -0.05f * swing}, 14.0f, 1.0f});
    }
    return stance;
}

ClipPtr Pose(const Anatomy& anatomy, const ClipTiming& timing, const std::function<Stance(float)>& at,
             const Vec3& travel = {}, bool eases = true)
{
    AnimationClip clip = StanceClip(anatomy, timing, at);
    if (travel != Vec3())
        AddRootTravel(clip, travel, eases);
    return Share(std::move(clip));
}

/// A hand or foot that holds a rung for most of the cycle, going down past the body as it climbs, then lets go and
/// reaches up for the next one: 0 at the top of its reach and 1 at the bottom, and a lift out from the ladder.
struct RungHold {
    float down;
    float lift;
};

RungHold HoldRung(float phase)
{
    constexpr float held = 0.7f;
    const float p = phase - std::floor(phase);
    if (p < held)
        return {p / held, 0.0f};
    const float reach = (p - held) / (1.0f - held);
    return {1.0f - SmoothStep(0.0f, 1.0f, reach), std::sin(reach * std::numbers::pi_v<float>)};
}

/// Hand over hand along the edge. `side` is -1 to the left, 0 to hold still, 1 to the right. Each hand holds its place
/// on the edge while the body goes by, then reaches on past the other, and the hips swing after the hands.
ClipPtr Shimmy(const Anatomy& anatomy, bool braced, float side)
{
    const float arm = Distance(anatomy.arm.top, anatomy.arm.end);
    const float travel = shimmySpeed * 0.7f; // Metres the body moves while a hand holds on.
    return Pose(
        anatomy, {1.0f, true, 24},
        [=](float t) {
            Stance stance = Hanging(braced, side == 0.0f ? Wave(t) * 0.3f : Wave(t));
            if (side != 0.0f) {
                for (int hand : {leftArm, rightArm}) {
                    const float outwards = (hand == rightArm ? 1.0f : -1.0f) * side; // +1: the leading hand's way.
                    const RungHold hold = HoldRung(t + (hand == rightArm ? 0.0f : 0.5f));
                    stance.Move(hand, {{outwards * travel * (0.5f - hold.down) / arm, 0.1f * hold.lift, 0.0f}});
                }
                stance.tilt.z = 4.0f * side * Wave(t, 2);
                stance.shift.x = 0.04f * side * Wave(t, 2, 0.25f);
            }
            stance.shift.y += 0.01f * Wave(t, 2);
            return stance;
        },
        axis::right * (shimmySpeed * side), false);
}

ClipPtr Grab(const Anatomy& anatomy, bool braced, float fromBelow)
{
    return Pose(anatomy, {0.5f, false, 20}, [=](float t) {
        const float held = SmoothStep(0.0f, 0.6f, t);
        Stance stance = Hanging(braced);
        stance.shift.y += -0.12f * fromBelow * Pulse(t, 0.2f, 0.45f, 1.0f);
        stance.MoveArms({{0.0f, -0.4f * (1.0f - held), -0.1f * (1.0f - held)}});
        return stance;
    });
}

/// From hanging, up and over the edge, to stand on it. The feet end `rise` above and `ahead` beyond where they began.
/// The hands stay on the edge while the body goes up past them, then push off from it.
ClipPtr ClimbUp(const Anatomy& anatomy, bool braced, float rise, float ahead, float seconds)
{
    const float arm = Distance(anatomy.arm.top, anatomy.arm.end);
    const float hip = anatomy.HipHeight();
    return Pose(
        anatomy, {seconds, false, 40},
        [=](float t) {
            const float travelled = SmoothStep(0.0f, 1.0f, t); // As the root travels.
            const float pull = SmoothStep(0.0f, 0.4f, t);
            const float kneel = Plateau(t, 0.3f, 0.5f, 0.68f, 0.9f);
            const float letGo = SmoothStep(0.62f, 0.88f, t);
            const float stand = SmoothStep(0.7f, 1.0f, t);
            Stance stance = Hanging(braced);
            stance.shift.y = hangDrop * (1.0f - pull) - 0.14f * kneel;
            stance.shift.z = Lerp(stance.shift.z, 0.06f * kneel, pull);
            stance.tilt.x = Lerp(stance.tilt.x, 22.0f, pull) * (1.0f - stand);
            stance.chest.x = Lerp(stance.chest.x, 16.0f, pull) * (1.0f - stand);
            stance.head.x = Lerp(-18.0f, 8.0f, pull) * (1.0f - stand);
            // The edge comes down and nearer as the body rises past it; what the body's own rise adds is taken off.
            const float lifted = (stance.shift.y - hangDrop) * hip;
            const Vec3 planted{0.0f, (-rise * travelled - lifted) / arm, -ahead * travelled / arm};
            stance.MoveArms({planted, 0.0f}, 1.0f - letGo);
            stance.MoveArms({{0.18f, -reachUp, -reachOut}, -handOnEdge}, letGo);
            stance.MoveArms({{0.06f, 0.15f, 0.25f}, 0.0f}, Pulse(t, 0.6f, 0.8f, 1.0f)); // Swinging down past the hips.
            stance.Move(leftLeg, {{0.0f, 0.55f * kneel, 0.4f * kneel}, 50.0f * kneel, 1.0f - stand});
            stance.Move(rightLeg, {{0.0f, 0.15f * kneel, -0.15f * kneel}, 20.0f * kneel, 1.0f - stand});
            if (braced)
                stance.MoveLegs({{0.0f, -0.36f * pull, -0.36f * pull}, -30.0f * pull});
            return stance;
        },
        {0.0f, rise, ahead});
}

ClipPtr Leap(const Anatomy& anatomy, const Vec3& travel, float seconds)
{
    return Pose(
        anatomy, {seconds, false, 30},
        [=](float t) {
            const float crouch = Pulse(t, 0.0f, 0.25f, 0.45f);
            const float flight = Plateau(t, 0.3f, 0.5f, 0.75f, 1.0f);
            Stance stance = Hanging(true);
            stance.shift.y += -0.08f * crouch;
            stance.tilt.z = -12.0f * travel.x * flight;
            stance.MoveArms({{0.1f * std::abs(travel.x), 0.1f * flight, 0.0f}});
            return stance;
        },
        travel);
}

ClipPtr Drop(const Anatomy& anatomy, bool braced)
{
    return Pose(
        anatomy, {0.45f, false, 18},
        [=](float t) {
            const float letGo = SmoothStep(0.1f, 0.8f, t);
            Stance stance = Hanging(braced);
            stance.MoveArms({{0.15f * letGo, -0.9f * letGo, 0.0f}});
            stance.MoveLegs({{0.0f, -0.25f * letGo, -0.2f * letGo}});
            return stance;
        },
        axis::down * 0.3f + axis::back * 0.15f);
}

ClipPtr Change(const Anatomy& anatomy, bool toBraced)
{
    return Pose(anatomy, {0.45f, false, 18}, [=](float t) {
        const float done = SmoothStep(0.0f, 1.0f, t);
        Stance from = Hanging(!toBraced);
        const Stance to = Hanging(toBraced);
        from.tilt.x = Lerp(from.tilt.x, to.tilt.x, done);
        from.shift = Lerp(from.shift, to.shift, done);
        from.chest = Lerp(from.chest, to.chest, done);
        for (int leg : {leftLeg, rightLeg}) {
            from.limbs[leg].offset = Lerp(from.limbs[leg].offset, to.limbs[leg].offset, done);
            from.limbs[leg].curl = Lerp(from.limbs[leg].curl, to.limbs[leg].curl, done);
            from.limbs[leg].carried = 1.0f;
        }
        return from;
    });
}

/// Round an inner corner: the body swings about towards the new face.
ClipPtr Turn(const Anatomy& anatomy, bool braced, float side)
{
    return Pose(
        anatomy, {0.9f, false, 30},
        [=](float t) {
            Stance stance = Hanging(braced);
            const float reach = Pulse(t, 0.0f, 0.4f, 1.0f);
            stance.Move(side > 0.0f ? rightArm : leftArm, {{0.25f * reach, -0.1f * reach, 0.0f}});
            stance.tilt.y = 20.0f * side * reach;
            return stance;
        },
        axis::right * (0.25f * side));
}

ClipPtr LookToJump(const Anatomy& anatomy)
{
    return Pose(anatomy, {2.0f, true, 24}, [](float t) {
        Stance stance = Hanging(true);
        stance.head.y = 50.0f * Wave(t);
        stance.chest.y = 10.0f * Wave(t);
        return stance;
    });
}

/// Hand over hand, each hand with the opposite foot; `way` is -1 down, 0 still, 1 up. What holds a rung stays on it.
ClipPtr Ladder(const Anatomy& anatomy, float way)
{
    const float arm = Distance(anatomy.arm.top, anatomy.arm.end);
    const float hip = anatomy.HipHeight();
    const float travel = ladderSpeed * 0.7f; // Metres that the body climbs while a hand holds on.
    return Pose(
        anatomy, {1.0f, true, 24},
        [=](float t) {
            Stance stance;
            stance.tilt.x = 6.0f;
            stance.head.x = -6.0f;
            for (int side : {-1, 1}) {
                const float phase = t + (side > 0 ? 0.0f : 0.5f);
                // Climbing down, the same holds are run backwards.
                const RungHold hand = way == 0.0f ? RungHold{0.5f, 0.0f} : HoldRung(way > 0 ? phase : 1.0f - phase);
                const RungHold foot =
                    way == 0.0f ? RungHold{0.5f, 0.0f} : HoldRung(way > 0 ? phase + 0.5f : 0.5f - phase);
                stance.Move(side > 0 ? rightArm : leftArm,
                            {{-0.25f, 1.2f + travel * (0.5f - hand.down) / arm, 0.35f - 0.12f * hand.lift}, 50.0f});
                stance.Move(side > 0 ? rightLeg : leftLeg,
                            {{0.0f, 0.08f + travel * (1.0f - foot.down) / hip, 0.28f - 0.1f * foot.lift},
                             15.0f + 20.0f * foot.lift,
                             1.0f});
            }
            stance.chest.y = 4.0f * way * Wave(t);
            return stance;
        },
        axis::up * (ladderSpeed * way), false);
}

ClipPtr StepOnto(const Anatomy& anatomy, float rise, float ahead, float seconds, bool usesHands)
{
    return Pose(anatomy, {seconds, false, 24},
                [=](float t) {
                    const float lift = Pulse(t, 0.0f, 0.45f, 1.0f);
                    Stance stance;
                    stance.tilt.x = 18.0f * lift;
                    stance.Move(leftLeg, {{0.0f, 0.6f * rise / 0.8f * lift, 0.25f * lift}, 30.0f * lift});
                    if (usesHands)
                        stance.MoveArms({{-0.1f, 0.9f * lift, 0.45f * lift}});
                    return stance;
                },
                {0.0f, rise, ahead});
}

ClipPtr DropToLedge(const Anatomy& anatomy)
{
    AnimationClip clip = StanceClip(anatomy, {1.0f, false, 36}, [](float t) {
        const float crouch = Pulse(t, 0.0f, 0.3f, 0.6f);
        const float hanging = SmoothStep(0.4f, 0.9f, t);
        Stance stance = Hanging(true);
        stance.shift.y = hangDrop * hanging - 0.3f * crouch;
        stance.tilt.x = Lerp(30.0f * crouch, stance.tilt.x, hanging);
        stance.MoveArms({{0.18f, -reachUp, -reachOut}, -handOnEdge}, 1.0f - hanging);
        stance.MoveArms({{0.0f, 0.0f, 0.3f * crouch}});
        for (int leg : {leftLeg, rightLeg}) {
            stance.limbs[leg].offset *= hanging;
            stance.limbs[leg].curl *= hanging;
        }
        return stance;
    });
    constexpr int keys = 16;
    for (int i = 0; i <= keys; ++i) {
        const float t = float(i) / keys;
        const float out = 0.5f * SmoothStep(0.0f, 0.45f, t);
        const float down = 1.5f * SmoothStep(0.3f, 0.9f, t);
        clip.rootPosition.keys.push_back({t * clip.length, {0.0f, -down, out}});
        clip.rootRotation.keys.push_back({t * clip.length, Yaw(180.0f * SmoothStep(0.2f, 0.8f, t))});
    }
    return Share(std::move(clip));
}

} // namespace

HumanClimbClips MakeHumanClimbClips(const Anatomy& anatomy)
{
    const auto shimmying = [&](bool braced) {
        return std::vector<BlendTree::Child>{{-1.0f, Shimmy(anatomy, braced, -1.0f)},
                                             {0.0f, Shimmy(anatomy, braced, 0.0f)},
                                             {1.0f, Shimmy(anatomy, braced, 1.0f)}};
    };
    return {.braced = shimmying(true),
            .hanging = shimmying(false),
            .ladder = {{-1.0f, Ladder(anatomy, -1.0f)}, {0.0f, Ladder(anatomy, 0.0f)}, {1.0f, Ladder(anatomy, 1.0f)}},
            .lookToJump = LookToJump(anatomy),
            .braceFromDown = Grab(anatomy, true, 1.0f),
            .braceFromTop = Grab(anatomy, true, -0.5f),
            .beginHang = Grab(anatomy, false, 1.0f),
            .bracedClimbUp = ClimbUp(anatomy, true, 1.52f, 0.6f, 1.3f),
            .hangClimbUp = ClimbUp(anatomy, false, 1.52f, 0.6f, 1.5f),
            .hopUp = Leap(anatomy, axis::up * 1.2f, 0.6f),
            .jumpBack = Leap(anatomy, {0.0f, 0.5f, -1.2f}, 0.7f),
            .jumpLeft = Leap(anatomy, {-1.0f, 0.2f, 0.0f}, 0.6f),
            .jumpRight = Leap(anatomy, {1.0f, 0.2f, 0.0f}, 0.6f),
            .dropBraced = Drop(anatomy, true),
            .dropHang = Drop(anatomy, false),
            .hangToBraced = Change(anatomy, true),
            .bracedToHang = Change(anatomy, false),
            .bracedTurnLeft = Turn(anatomy, true, -1.0f),
            .bracedTurnRight = Turn(anatomy, true, 1.0f),
            .hangTurnLeft = Turn(anatomy, false, -1.0f),
            .hangTurnRight = Turn(anatomy, false, 1.0f),
            .stepUp = StepOnto(anatomy, 0.57f, 0.45f, 0.5f, false),
            .lowerClimb = StepOnto(anatomy, 0.6f, 0.6f, 0.8f, true),
            .dropToLedge = DropToLedge(anatomy)};
}

} // namespace vorrel

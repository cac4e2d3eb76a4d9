/*
 * Makes the clips of two-legged creatures from functions that pose a Stance at a time t. GaitClip
 * joins such a pose with a Footwork and a pace for the blend trees; StanceClip serves the attacks,
 * the greeting and the dance. Where a pose is moved by weights, envelopes of t supply them, and
 * the strike windows are set by hand to match those envelopes. Retiming a blow therefore means
 * moving its strike as well.
 */
#include "content/creatures/rig/biped_clips.h"

#include "content/creatures/rig/envelope.h"
#include "content/creatures/rig/gait.h"
#include "content/creatures/rig/shared_clips.h"

namespace vorrel {
namespace {

// The last two phases are the left and right leg's: half a cycle apart to walk or run, together to
// hop, and nearly together to bound.
constexpr Footwork walk{0.8f, 0.58f, 0.1f, {0, 0, 0.0f, 0.5f}};
constexpr Footwork run{0.85f, 0.3f, 0.3f, {0, 0, 0.0f, 0.5f}};
constexpr Footwork hop{0.7f, 0.4f, 0.3f, {0, 0, 0.0f, 0.0f}};
constexpr Footwork bound{0.95f, 0.22f, 0.7f, {0, 0, 0.0f, 0.02f}};

/// Against the legs: the left arm is furthest forward when the left foot is furthest back.
void SwingArms(Stance& stance, float t, float reach, float raised)
{
    for (int arm : {leftArm, rightArm}) {
        const float swing = Wave(t, 1, arm == leftArm ? 0.25f : 0.75f);
        stance.Move(arm, {{0.02f, raised * (1.0f + 0.45f * swing), reach * (0.25f + swing)}});
    }
    stance.chest.y = 22.0f * reach * Wave(t, 1, 0.25f);
    // Cancels the twist of the chest, so the face stays forward while the shoulders swing.
    stance.head.y = -stance.chest.y;
    stance.tail.y = 15.0f * Wave(t);
}

void Walk(Stance& stance, float t)
{
    // The body bobs at twice the rate of the stride, once for each step.
    stance.shift = {-0.02f * Wave(t), -0.035f + 0.025f * Wave(t, 2), 0.0f};
    stance.tilt.x = 2.0f;
    SwingArms(stance, t, 0.33f, 0.07f);
}

void Run(Stance& stance, float t)
{
    stance.shift = {0.0f, -0.04f - 0.045f * Wave(t, 2), 0.05f};
    stance.tilt.x = 12.0f;
    // Takes back 9 of the 12 degrees of lean, so the runner looks ahead and not at the ground.
    stance.head.x = -9.0f;
    SwingArms(stance, t, 0.46f, 0.42f);
}

void Shove(Stance& stance, float t)
{
    stance.shift = {0.0f, -0.1f + 0.02f * Wave(t, 2), 0.15f};
    stance.tilt.x = 24.0f;
    stance.head.x = -18.0f;
    stance.MoveArms({{-0.1f, 1.25f, 0.8f}, -60.0f});
}

void Hop(Stance& stance, float t, const Footwork& footwork)
{
    // The feet are down for half the duty at either end of the cycle. With a duty of 0.4 the
    // flight lasts from 0.2 to 0.8 and is highest at 0.5.
    const float flight = std::sin(pi * InverseLerp(footwork.duty / 2.0f, 1.0f - footwork.duty / 2.0f, t));
    stance.shift.y = -0.08f - 0.07f * Wave(t) + footwork.lift * 0.8f * flight;
    stance.tilt.x = 12.0f + 6.0f * Wave(t, 1, 0.1f);
    stance.head.x = -12.0f;
    stance.LayEarsBack(20.0f + 24.0f * Wave(t, 1, 0.3f));
    stance.MoveArms({{-0.15f, 0.6f + 0.12f * Wave(t, 1, 0.6f), 0.5f}, 30.0f});
}

ClipPtr PunchClip(const Anatomy& anatomy)
{
    AnimationClip clip = StanceClip(anatomy, {1.0f, true, 40}, [](float t) {
        Stance stance;
        stance.MoveArms({{-0.1f, 0.8f, 0.4f}});
        stance.Move(leftLeg, {{0.05f, 0.0f, 0.22f}});
        stance.Move(rightLeg, {{0.05f, 0.0f, -0.18f}});
        stance.shift.y = -0.08f;
        // The left arm repeats the right arm's punch half a clip later with the twist reversed.
        // The sums use += because both arms add to one body.
        for (auto [arm, start, twist] : {std::tuple{rightArm, 0.0f, -1.0f}, {leftArm, 0.5f, 1.0f}}) {
            // The wind-up fades from 0.17 to 0.27, just while the blow grows, so the arm passes
            // from one to the other without a stop.
            const float windUp = Pulse(t - start, 0.0f, 0.17f, 0.27f);
            const float blow = Plateau(t - start, 0.17f, 0.27f, 0.32f, 0.5f);
            stance.Move(arm, {{0.45f, 0.6f, -0.5f}}, windUp);
            stance.Move(arm, {{0.3f, 0.2f, 0.6f}}, blow);
            stance.shift.z += 0.2f * blow - 0.05f * windUp;
            stance.tilt.x += 16.0f * blow;
            stance.chest.y += twist * (35.0f * blow - 25.0f * windUp);
            stance.LayEarsBack(stance.earsBack[0] + 30.0f * blow);
        }
        // Must follow the loop, which completes the chest's twist. At a full right blow the chest
        // is at -35 and the head at 28, so the face is only 7 degrees off.
        stance.head.y = -0.8f * stance.chest.y;
        return stance;
    });
    // Each window opens during the thrust and closes as the arm draws back; the left one is the
    // right one plus 0.5.
    AddStrike(clip, 0.2f, 0.38f, strike::rightHand);
    AddStrike(clip, 0.7f, 0.88f, strike::leftHand);
    return Share(std::move(clip));
}

} // namespace

EnemyClips BipedClips(const Anatomy& anatomy)
{
    return {.gaits = {{0.0f, IdleClip(anatomy)},
                      GaitClip(anatomy, {1.4f, walk, Walk}),
                      GaitClip(anatomy, {2.0f, walk, Walk}),
                      GaitClip(anatomy, {4.0f, run, Run})},
            .attack = PunchClip(anatomy),
            .hit = FlinchClip(anatomy),
            .push = GaitClip(anatomy, {1.2f, walk, Shove}).clip};
}

std::vector<BlendTree::Child> HoppingGaits(const Anatomy& anatomy)
{
    const auto hopping = [&](float pace, const Footwork& footwork) {
        // Holding footwork by reference is sound because hop and bound are constants that outlive
        // every clip.
        return GaitClip(anatomy, {pace, footwork, [&](Stance& stance, float t) { Hop(stance, t, footwork); }});
    };
    return {{0.0f, IdleClip(anatomy)}, hopping(2.4f, hop), hopping(6.0f, bound)};
}

ClipPtr SmashClip(const Anatomy& anatomy)
{
    AnimationClip clip = StanceClip(anatomy, {1.5f, true, 40}, [](float t) {
        const float raised = Plateau(t, 0.0f, 0.32f, 0.42f, 0.56f);
        const float down = Plateau(t, 0.42f, 0.56f, 0.7f, 1.0f);
        Stance stance;
        stance.shift = {0.0f, -0.26f * down, 0.12f * down};
        stance.tilt.x = -10.0f * raised + 30.0f * down;
        stance.chest.x = -10.0f * raised + 18.0f * down;
        stance.head.x = 10.0f * raised - 34.0f * down;
        stance.tail.x = 30.0f * down;
        stance.MoveArms({{0.1f, 1.8f, 0.2f}}, raised);
        stance.MoveArms({{-0.25f, 0.75f, 0.9f}}, down);
        // The weight is 0 when raised is 0 or 1 and reaches 4 * 0.5 * 0.5 = 1 halfway, so it bends
        // the path without changing either end.
        stance.MoveArms({{0.0f, 0.0f, 0.6f}},
                        4.0f * raised * (1.0f - raised)); // Round in front, not through the shoulder.
        return stance;
    });
    // Opens while the fists are still falling and closes at 0.7, when they begin to lift.
    AddStrike(clip, 0.48f, 0.7f, strike::hands);
    return Share(std::move(clip));
}

ClipPtr GreetClip(const Anatomy& anatomy)
{
    return Share(StanceClip(anatomy, {1.6f, false, 48}, [](float t) {
        const float raised = Plateau(t, 0.0f, 0.18f, 0.8f, 1.0f);
        Stance stance;
        stance.chest.z = 6.0f * raised;
        stance.head = {8.0f * Pulse(t, 0.2f, 0.35f, 0.5f), 0.0f, -10.0f * raised};
        stance.Move(rightArm, {{0.42f + 0.25f * Wave(t, 4), 1.7f, 0.2f}}, raised);
        stance.Move(rightArm, {{0.3f, 0.0f, 0.4f}}, 4.0f * raised * (1.0f - raised));
        return stance;
    }));
}

ClipPtr DanceClip(const Anatomy& anatomy)
{
    return Share(StanceClip(anatomy, {1.0f, true, 32}, [](float t) {
        const float sway = Wave(t);
        Stance stance;
        stance.shift = {0.12f * sway, -0.09f - 0.05f * Wave(t, 2), 0.0f};
        stance.tilt = {0.0f, 14.0f * sway, 8.0f * sway};
        stance.chest.z = -14.0f * sway;
        stance.head = {8.0f * Wave(t, 2), 0.0f, -6.0f * sway};
        for (int side : {-1, 1}) {
            const float up = float(side) * sway;
            stance.Move(side > 0 ? rightArm : leftArm, {{0.3f + 0.15f * up, 1.2f + 0.6f * up, 0.4f}});
            // A foot lifts only while the body sways to the other side. At a sway of 1 the weight
            // is on the right, the left foot is up by 0.16 and the right stays down.
            stance.Move(side > 0 ? rightLeg : leftLeg, {{0.08f, 0.16f * std::max(-up, 0.0f), 0.0f}});
        }
        return stance;
    }));
}

} // namespace vorrel

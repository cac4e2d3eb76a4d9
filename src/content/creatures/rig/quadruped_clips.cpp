/*
 * Defines the gaits and the attack of four-legged creatures and hands them to the enemy state
 * machine. Each gait pairs a footwork table, which places the feet, with a function that moves the
 * body over them; the two must agree in timing, because the body's rise and fall is tuned to the
 * beats. Clips are made afresh for each anatomy, with speeds and lengths that follow its hip
 * height. The strike events are tied to the lunge of the stamp.
 */
#include "content/creatures/rig/quadruped_clips.h"

#include "content/creatures/rig/enemy_animation.h"
#include "content/creatures/rig/envelope.h"
#include "content/creatures/rig/resident_animation.h"
#include "content/creatures/rig/shared_clips.h"

namespace vorrel {
namespace {

// Neighbouring gaits keep each foot's beat close, so that they mix well.
constexpr Footwork walk{0.68f, 0.62f, 0.11f, {0.06f, 0.56f, 0.36f, 0.86f}};
// Feet land in diagonal pairs half a cycle apart. Each pair is down for 0.42 of the cycle, which
// leaves 0.16 with no foot on the ground.
constexpr Footwork jog{0.68f, 0.42f, 0.18f, {0.0f, 0.5f, 0.5f, 0.0f}};
constexpr Footwork trot{0.84f, 0.27f, 0.27f, {0.0f, 0.5f, 0.5f, 0.0f}};
constexpr Footwork canter{0.85f, 0.23f, 0.3f, {0.09f, 0.4f, 0.6f, 0.9f}};
constexpr Footwork gallop{0.86f, 0.19f, 0.34f, {0.18f, 0.3f, 0.7f, 0.8f}};

void Walk(Stance& stance, float t)
{
    stance.shift.y = -0.025f + 0.008f * Wave(t, 2);
    stance.tilt = {0.0f, 1.5f * Wave(t, 1, 0.1f), 1.5f * Wave(t, 1, 0.36f)};
    stance.neck.x = 7.0f + 3.0f * Wave(t, 2, 0.1f);
    // The head counters most of the neck's nod: the two angles together stay between 1 and 3
    // degrees.
    stance.head.x = -5.0f - 2.0f * Wave(t, 2, 0.1f);
    stance.tail.y = 14.0f * Wave(t);
    stance.trunk = {-8.0f, 0.0f, 12.0f * Wave(t)};
}

void Trot(Stance& stance, float t)
{
    // The minus sign puts the body lowest at 0 and 0.5, in the middle of each diagonal pair's
    // stance, and highest between them.
    stance.shift.y = -0.035f - 0.028f * Wave(t, 2);
    stance.tilt.z = 2.0f * Wave(t);
    stance.neck.x = 9.0f + 2.5f * Wave(t, 2, 0.06f);
    stance.head.x = -9.0f - 2.0f * Wave(t, 2, 0.06f);
    stance.tail = {30.0f + 12.0f * Wave(t, 2, 0.1f), 10.0f * Wave(t), 0.0f};
    stance.trunk.x = -25.0f + 10.0f * Wave(t, 2);
    stance.LayEarsBack(12.0f + 6.0f * Wave(t, 2, 0.1f));
}

void Gallop(Stance& stance, float t)
{
    const float noseDown = Wave(t, 1, 0.32f);
    const float gathered = Wave(t, 1, 0.52f);
    // The two crests, at 0 and near 0.5, fall in the gallop's two spells off the ground. The
    // second wave makes the first crest higher: 0.055 against -0.005.
    stance.shift.y = -0.01f + 0.035f * Wave(t, 2) + 0.03f * Wave(t);
    stance.tilt.x = 7.0f * noseDown - 6.0f * gathered;
    stance.chest.x = 12.0f * gathered;
    stance.neck.x = 24.0f - 5.0f * noseDown - 4.0f * gathered;
    stance.head.x = -22.0f - 2.0f * noseDown;
    stance.tail.x = 65.0f + 15.0f * noseDown;
    stance.trunk.x = -50.0f + 15.0f * noseDown;
    stance.LayEarsBack(35.0f);
}

void Shove(Stance& stance, float t)
{
    // Must come first, because it assigns the shift and the angles that the lines below add to.
    Walk(stance, t);
    stance.shift += Vec3(0.0f, -0.04f, 0.06f);
    stance.neck.x += 30.0f;
    stance.head.x += 15.0f;
}

ClipPtr StampClip(const Anatomy& anatomy)
{
    const float length = 0.6f + 0.45f * std::sqrt(anatomy.HipHeight());
    AnimationClip clip = StanceClip(anatomy, {length, true, 32}, [](float t) {
        // `rear` fades out while `lunge` fades in, between 0.4 and 0.55, so the body tips over
        // without a stop. Both are 0 at the ends of the clip, which lets it loop.
        const float rear = Plateau(t, 0.0f, 0.32f, 0.4f, 0.55f);
        const float lunge = Plateau(t, 0.38f, 0.55f, 0.66f, 1.0f);

        Stance stance;
        stance.shift = Vec3(0.0f, 0.2f, -0.16f) * rear + Vec3(0.0f, -0.1f, 0.25f) * lunge;
        stance.tilt.x = -34.0f * rear + 7.0f * lunge;
        stance.neck.x = 6.0f * rear + 28.0f * lunge;
        stance.head.x = 10.0f * rear + 12.0f * lunge;
        stance.tail.x = 50.0f * lunge;
        stance.trunk.x = -100.0f * rear - 55.0f * lunge;
        stance.LayEarsBack(40.0f * lunge);
        // The wave has four cycles, so a step of one in the index, an eighth of the clip, is half
        // a cycle: the front feet paddle in turn.
        for (int arm : {leftArm, rightArm})
            stance.Move(arm, {{0.0f, 0.3f + 0.1f * Wave(t, 4, float(arm) / 8.0f), 0.15f}, 40.0f, 1.0f}, rear);
        stance.MoveArms({{0.04f, 0.0f, 0.35f}}, Plateau(t, 0.3f, 0.5f, 0.76f, 0.96f));
        // The lift spans the time, 0.76 to 0.96, in which the forward reach fades.
        stance.MoveArms({{0.0f, 0.12f, 0.0f}}, Pulse(t, 0.72f, 0.86f, 1.0f));
        return stance;
    });
    // Covers the full lunge, which holds from 0.55 to 0.66. For a hip height of 1 the clip lasts
    // 1.05 s, so the blow can land from about 0.46 to 0.71 s.
    AddStrike(clip, 0.44f, 0.68f, strike::hands | strike::head);
    return Share(std::move(clip));
}

} // namespace

std::vector<BlendTree::Child> QuadrupedGaits(const Anatomy& anatomy)
{
    // Thresholds must rise, and the idle must come first at speed 0. The trot appears twice so
    // that the footwork holds over a range of speeds while the cycle quickens: at a hip height of
    // 1 it takes about 0.58 s at 5.4 and 0.41 s at 7.6.
    return {{0.0f, IdleClip(anatomy)},
            GaitClip(anatomy, {1.4f, walk, Walk}),
            GaitClip(anatomy, {2.8f, jog, Trot}),
            GaitClip(anatomy, {5.4f, trot, Trot}),
            GaitClip(anatomy, {7.6f, trot, Trot}),
            GaitClip(anatomy, {8.3f, canter, Gallop}),
            GaitClip(anatomy, {9.0f, gallop, Gallop})};
}

ControllerPtr QuadrupedController(const Anatomy& anatomy)
{
    // `push` needs only the clip, since that state is not blended by speed. Clips left out here
    // are null and get no state.
    return EnemyAnimation({.gaits = QuadrupedGaits(anatomy),
                           .attack = StampClip(anatomy),
                           .hit = FlinchClip(anatomy),
                           .push = GaitClip(anatomy, {1.2f, walk, Shove}).clip,
                           .moves = {{"Action", GrazeClip(anatomy)}}});
}

} // namespace vorrel

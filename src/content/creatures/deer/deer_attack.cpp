/*
 * Makes the deer's looping attack for one ground speed by laying three blows over a bounding gait.
 * Each bound starts from a stepping stance, and one blow then bends it by an effort that swells
 * and dies away within the bound. The same table of blows sets the poses, the clip's length and
 * the times at which a strike can land, so these stay in step when it is edited.
 */
#include "content/creatures/deer/deer_attack.h"

#include "content/creatures/rig/enemy_animation.h"
#include "content/creatures/rig/envelope.h"
#include "content/creatures/rig/gait.h"

namespace vorrel {
namespace {

constexpr float boundLength = 1.0f / 3.0f; ///< Seconds.
constexpr float duty = 0.2f;

void Box(Stance& stance, float t, float effort)
{
    stance.shift += Vec3(0.0f, 0.2f, 0.08f) * effort;
    stance.tilt.x -= 36.0f * effort;
    stance.neck.x += 14.0f * effort;
    stance.head.x += 18.0f * effort;
    for (int arm : {leftArm, rightArm}) {
        // The right foot jabs first, and the left starts as the right is at full reach.
        const float jab = arm == rightArm ? Pulse(t, 0.1f, 0.36f, 0.62f) : Pulse(t, 0.36f, 0.62f, 0.88f);
        // Fades out the step of the bound, so that at full effort the boxing pose alone places the
        // foot.
        stance.limbs[arm].offset *= 1.0f - effort;
        stance.Move(arm, {{0.0f, 0.42f, 0.12f}, 0.0f, 1.0f}, effort);
        stance.Move(arm, {{0.0f, 0.12f, 0.68f}, -60.0f}, jab);
    }
}

void Butt(Stance& stance, float t, float effort)
{
    // The head first goes down with the effort, then this flings it up and sideways.
    const float toss = Pulse(t, 0.45f, 0.75f, 1.0f);
    stance.shift += Vec3(0.0f, 0.03f, 0.3f) * effort;
    stance.tilt.x += 9.0f * effort;
    stance.neck += Vec3(52.0f * effort - 16.0f * toss, 0.0f, 0.0f);
    stance.head += Vec3(16.0f * effort - 30.0f * toss, 0.0f, 20.0f * toss);
    stance.MoveArms({{0.0f, 0.1f, 0.1f}}, effort);
    stance.MoveLegs({{0.0f, 0.06f, -0.08f}}, effort);
}

void Buck(Stance& stance, float t, float effort)
{
    // The kick peaks between 0.45 and 0.55, inside the stretch from 0.4 to 0.58 where the clip
    // holds full effort.
    const float kick = Plateau(t, 0.2f, 0.45f, 0.55f, 0.9f);
    stance.shift.y += 0.17f * effort;
    stance.tilt += Vec3(32.0f, 14.0f, 0.0f) * effort;
    stance.neck.x -= 8.0f * effort;
    stance.head.x -= 10.0f * effort;
    for (int leg : {leftLeg, rightLeg})
        stance.limbs[leg].offset *= 1.0f - effort;
    stance.MoveLegs({{0.0f, 0.36f, 0.0f}, -40.0f, 1.0f}, effort);
    stance.MoveLegs({{0.08f, 0.08f, -0.72f}}, kick);
}

struct Blow {
    void (*pose)(Stance&, float t, float effort);
    int parts;
};

/// The buck comes first: its hind kick reaches behind as well as ahead, so that an attack cut short after one blow, by
/// a tap of the button or by a flinch, still reaches an officer at the rump.
constexpr std::array blows{Blow{Buck, strike::legs}, Blow{Box, strike::hands}, Blow{Butt, strike::head}};

} // namespace

BlendTree::Child DeerAttackClip(const Anatomy& anatomy, float speed)
{
    constexpr float count = blows.size();
    // The first value is the ground covered while a foot is down, in hip heights. At 10 m/s that
    // is 10 / 3 * 0.2 = 0.67 m before the division.
    const Footwork bound{speed * boundLength * duty / anatomy.HipHeight(), duty, 0.16f, {0.98f, 0.02f, 0.98f, 0.02f}};

    AnimationClip clip = StanceClip(anatomy, {count * boundLength, true, 60}, [&](float time) {
        // Progress restarts with every blow: 0.5 of the clip becomes 1.5, which is the middle of
        // the second blow.
        const float t = Repeat(time * count, 1.0f);
        Stance stance = Stepping(anatomy, bound, t);
        // These lines assign, while the blows mostly add, so they have to run before the blow.
        stance.shift.y = -0.01f - 0.07f * Wave(t);
        stance.neck.x = 10.0f;
        stance.tail.x = 60.0f + 20.0f * Wave(t);
        stance.LayEarsBack(40.0f);
        // The remainder brings the clip's very end back to the first blow, which closes the loop.
        // Effort is 0 at both ends of a bound, so one blow passes into the next without a jump.
        blows[std::size_t(time * count) % blows.size()].pose(stance, t, Plateau(t, 0.02f, 0.4f, 0.58f, 0.98f));
        return stance;
    });
    // Strikes count during the middle 60% of a blow. For the second that is 1.2 / 3 = 0.4 to 1.8 /
    // 3 = 0.6 of the clip.
    for (std::size_t i = 0; i < blows.size(); ++i)
        AddStrike(clip, (float(i) + 0.2f) / count, (float(i) + 0.8f) / count, blows[i].parts);
    return {speed, Share(std::move(clip))};
}

} // namespace vorrel

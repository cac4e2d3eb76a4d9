/*
 * Turns small pose functions into the deer's clips and joins them into a state machine. A pose
 * function receives the clip's progress from 0 to 1 and returns a whole stance, which StanceClip
 * samples. Moving and attacking blend by ground speed and have a lean into turns added on top,
 * while a flinch is chosen by the side of the hit. States are linked by name, so a renamed state
 * must be changed in the transitions too.
 */
#include "content/creatures/deer/deer_animation.h"

#include "content/creatures/deer/deer_attack.h"
#include "content/creatures/deer/deer_body.h"
#include "content/creatures/rig/envelope.h"
#include "content/creatures/rig/quadruped_clips.h"
#include "content/creatures/rig/shared_clips.h"

namespace vorrel {
namespace {

/// A drop slower than this, in m/s, is only a kerb.
constexpr float fallingSpeed = 3.0f;

Stance Leap(float t)
{
    // Full until a quarter of the way, then fading to nothing. The body's upward pitch therefore
    // eases from 24 degrees to 4.
    const float launch = 1.0f - SmoothStep(0.25f, 1.0f, t);
    Stance stance;
    stance.tilt.x = -4.0f - 20.0f * launch;
    stance.chest.x = -5.0f;
    stance.neck.x = 16.0f + 10.0f * launch;
    stance.head.x = -8.0f;
    stance.tail.x = 70.0f;
    stance.LayEarsBack(35.0f);
    // The ramp begins before 0, so the tuck is already about 43% done on the first frame and the
    // jump answers at once.
    stance.MoveArms({{0.0f, 0.44f, 0.16f}, 50.0f, 1.0f}, SmoothStep(-0.25f, 0.3f, t));
    // Stretches the front feet ahead for the landing as the launch fades.
    stance.MoveArms({{0.0f, -0.04f, 0.3f}, -20.0f}, 1.0f - launch);
    stance.MoveLegs({{0.0f, 0.2f, -0.62f}, 35.0f, 1.0f}, SmoothStep(-0.2f, 0.45f, t));
    return stance;
}

// Plays as a loop, so its waves make 1, 2 or 3 whole cycles and the last pose meets the first.
Stance Drop(float t)
{
    Stance stance;
    stance.tilt = {9.0f, 0.0f, 3.0f * Wave(t)};
    stance.neck.x = -6.0f;
    stance.head.x = 6.0f;
    stance.tail = {80.0f, 15.0f * Wave(t, 2), 0.0f};
    stance.LayEarsBack(15.0f + 12.0f * Wave(t, 3));
    for (int limb = 0; limb < limbCount; ++limb) {
        // Staggers the limbs so that they don't paddle together. There is one entry per limb,
        // front pair first, and the table must grow with limbCount.
        const float beat = std::array{0.0f, 0.5f, 0.7f, 0.2f}[limb];
        const float reach = limb < leftLeg ? 0.3f : -0.22f;
        // The height and the reach are a quarter of a cycle apart, which carries the foot round an
        // oval.
        const Vec3 paddle{0.0f, 0.07f * Wave(t, 1, beat), 0.13f * Wave(t, 1, beat + 0.25f)};
        stance.Move(limb, {Vec3(0.07f, 0.16f, reach) + paddle, 20.0f, 1.0f});
    }
    return stance;
}

Stance Somersault(float t)
{
    const float tuck = Plateau(t, 0.0f, 0.22f, 0.72f, 1.0f);
    Stance stance;
    stance.shift.y = 0.26f * Pulse(t, 0.0f, 0.28f, 0.65f) - 0.2f * Pulse(t, 0.4f, 0.8f, 1.0f);
    // Ends on exactly 360 degrees, so the deer is upright again. The 30% of steady turning keeps
    // it rolling at both ends, where the eased part stands still. Halfway through it has turned
    // about 190 degrees.
    stance.tilt.x = 360.0f * Lerp(t, SmoothStep(0.0f, 0.95f, t), 0.7f);
    stance.chest.x = 30.0f * tuck;
    stance.neck.x = 92.0f * tuck;
    stance.head.x = 55.0f * tuck;
    stance.LayEarsBack(50.0f * tuck);
    stance.MoveArms({{0.04f, 0.5f, -0.1f}, 50.0f}, tuck);
    stance.MoveLegs({{0.06f, 0.45f, 0.3f}, 40.0f}, tuck);
    // Ties the feet to the turning body for the length of the roll and lets them go at either end.
    // It comes last because it overrides whatever the two moves above left in this field.
    for (LimbStance& limb : stance.limbs)
        limb.carried = Plateau(t, 0.0f, 0.08f, 0.9f, 1.0f);
    return stance;
}

/// Springs up from its belly and shakes its head.
Stance Rise(float t)
{
    // The front end rises sooner than the hind end, and their difference tips the body. At t = 0.3
    // they are 0.35 and 0.70 down, so the pitch is about -10 degrees, nose up.
    const float frontDown = 1.0f - SmoothStep(0.0f, 0.5f, t);
    const float hindDown = 1.0f - SmoothStep(0.1f, 0.65f, t);
    const float shake = Pulse(t, 0.3f, 0.6f, 1.0f) * Wave(t, 4);
    Stance stance;
    stance.shift.y = -0.2f * (frontDown + hindDown);
    stance.tilt = {30.0f * (frontDown - hindDown), 0.0f, 5.0f * shake};
    stance.neck = {30.0f * frontDown, 10.0f * shake, 0.0f};
    stance.head = {-15.0f * frontDown, 0.0f, 25.0f * shake};
    stance.tail.y = 30.0f * shake;
    stance.MoveArms({{0.1f, 0.0f, 0.18f}}, frontDown);
    stance.MoveLegs({{0.1f, 0.0f, 0.1f}}, hindDown);
    return stance;
}

AddedPose Lean()
{
    // Holds a full left turn at 0 and a full right turn at 1, so the middle of the track is about
    // straight ahead.
    const auto turning = [](const std::string& name, const Vec3& rightTurn) {
        return AnimationTrack{.target = name, .rotation = {{{0.0f, Euler(-rightTurn)}, {1.0f, Euler(rightTurn)}}}};
    };
    // The model's own origin is on the ground, so the feet stay where they are.
    return {"Turn", Share({.tracks = {turning(bone::model, {0, 0, -7}), turning(bone::chest, {0, 9, 0}),
                                      turning(bone::neck, {0, 12, 6}), turning(bone::head, {0, 10, 5})}})};
}

BlendTree Flinches(const Anatomy& anatomy)
{
    BlendTree tree{"IDInt"};
    for (int sector : {-3, -2, -1, 1, 2, 3}) {
        // Takes the middle of a 60-degree sector: 1 gives 30, 2 gives 90, 3 gives 150, and
        // negative numbers mirror them. There is no sector 0.
        const float bearing = 60.0f * float(sector) - std::copysign(30.0f, float(sector));
        tree.children.push_back({float(sector), FlinchClip(anatomy, bearing)});
    }
    return tree;
}

std::vector<AnimatorTransition> Transitions()
{
    using namespace when;
    // Rows without a source state hold the triggers, which can interrupt any state. The last
    // number in a row is the share of the clip that must have played. Thus "Jump" ignores the
    // ground for 0.4 * 0.45 = 0.18 s, or it could end while still taking off. "GetUp" normally
    // lasts 0.51 s, but a deer already moving faster than 1 m/s may leave it after 0.12 s.
    std::vector<AnimatorTransition> transitions{
        {"", "Roll", {Triggered("Roll")}, 0.05f},
        {"", "Jump", {Triggered("Jump")}, 0.07f},
        {"", "GetUp", {Triggered("GetUp")}, 0.0f},
        {"", "Hurt", {Triggered("Damaged")}, 0.04f},
        {"", "Move", {Triggered("Paused")}},
        {"Move", "Fall", {IsNot("Grounded"), Below("VerticalSpeed", -fallingSpeed)}, 0.2f},
        {"Move", "Fall", {IsNot("Grounded"), Above("VerticalSpeed", fallingSpeed)}, 0.2f},
        {"Jump", "Move", {Is("Grounded")}, 0.1f, 0.4f},
        {"Jump", "Fall", {Below("VerticalSpeed", -1.0f)}, 0.25f, 0.6f},
        {"Fall", "Move", {Is("Grounded")}, 0.09f},
        {"Attack", "Move", {IsNot("IsAttacking")}, 0.12f, 0.3f},
        {"Roll", "Move", {}, 0.08f, 0.95f},
        {"Hurt", "Move", {}, 0.12f, 0.7f},
        {"GetUp", "Move", {}, 0.15f, 0.85f},
        {"GetUp", "Move", {Above("Speed", 1.0f)}, 0.15f, 0.2f}};
    // Rolling, flinching and getting up are left out, so they lead back to "Move" before an attack
    // can begin.
    for (const char* state : {"Move", "Jump", "Fall"})
        transitions.push_back({state, "Attack", {Is("IsAttacking")}, 0.06f});
    return transitions;
}

} // namespace

ControllerPtr DeerAnimation()
{
    const Anatomy anatomy = DeerAnatomy();
    const BlendTree attacks{
        "Speed", {DeerAttackClip(anatomy, 0.0f), DeerAttackClip(anatomy, 5.0f), DeerAttackClip(anatomy, 10.0f)}};
    return MakeController(
        {{.name = "Move", .blend = {"Speed", QuadrupedGaits(anatomy), BlendTree::Pace::GroundSpeed}, .added = Lean()},
         {"Jump", Share(StanceClip(anatomy, {0.45f}, Leap))},
         {"Fall", Share(StanceClip(anatomy, {0.55f, true}, Drop))},
         {"Roll", Share(StanceClip(anatomy, {0.6f, false, 36}, Somersault))},
         {.name = "Attack", .blend = attacks, .added = Lean()},
         {.name = "Hurt", .blend = Flinches(anatomy)},
         {"GetUp", Share(StanceClip(anatomy, {0.6f, false, 36}, Rise))}},
        Transitions());
}

} // namespace vorrel

#include "content/creatures/human/human_clips.h"

#include "content/creatures/rig/biped_clips.h"
#include "content/creatures/rig/envelope.h"
#include "content/creatures/rig/gait.h"
#include "content/creatures/rig/shared_clips.h"

namespace vorrel {
namespace {

constexpr Footwork striding{0.8f, 0.55f, 0.12f, {0, 0, 0.0f, 0.5f}};
constexpr Footwork sprinting{1.0f, 0.28f, 0.34f, {0, 0, 0.0f, 0.5f}};

constexpr float walkPace = 1.75f;   ///< m/s for a hip height of 1 m.
constexpr float sprintPace = 6.8f;  ///< About 6 m/s for the human's hips.
constexpr float walkForward = 0.3f; ///< The forward input at which it walks at its natural pace.

/// The upper body over the feet. A walk rides high over each planted foot; a run sinks onto it and springs into the
/// air. The arms swing against the legs, bent more the faster it goes, and the shoulders twist against the hips while
/// the head keeps looking ahead.
void Stride(Stance& stance, float t, float reach, float lean)
{
    const float bounce = Lerp(0.025f, -0.045f, lean);
    stance.shift = {0.012f * (1.0f - lean) * Wave(t, 1, 0.0f), -0.03f - 0.02f * lean + bounce * Wave(t, 2),
                    0.03f * lean};
    stance.tilt.x = 3.0f + 12.0f * lean;
    stance.head.x = -8.0f * lean;
    const float twist = Wave(t, 1, 0.25f);
    stance.tilt.y = -7.0f * reach * twist;
    stance.tilt.z = 2.0f * (1.0f - lean) * Wave(t, 1, 0.0f);
    stance.chest.y = 25.0f * reach * twist;
    stance.chest.x = -3.0f * lean + 2.0f * lean * Wave(t, 2, 0.25f); // A breath at each push.
    for (int arm : {leftArm, rightArm}) {
        const float swing = Wave(t, 1, arm == leftArm ? 0.25f : 0.75f);
        const float ahead = std::max(swing, 0.0f);
        stance.Move(arm,
                    {{0.04f - 0.14f * lean * ahead, 0.08f + lean * (0.38f + 0.36f * (1.0f + swing)), reach * swing},
                     -20.0f - 35.0f * lean});
    }
    stance.head.y = -(stance.chest.y + stance.tilt.y);
    stance.head.z = -stance.tilt.z;
}

BlendTree::Child Moving(const Anatomy& anatomy, float pace, const Footwork& footwork, float reach, float lean,
                        float forward)
{
    BlendTree::Child gait =
        GaitClip(anatomy, {pace, footwork, [=](Stance& stance, float t) { Stride(stance, t, reach, lean); }});
    AnimationClip clip = *gait.clip;
    AddRootTravel(clip, axis::forward * (gait.threshold * clip.length), false);
    return {forward, Share(std::move(clip))};
}

/// Stretched out of the push with the arms flung up, knees tucked at the top, then opened again for the way down.
ClipPtr JumpClip(const Anatomy& anatomy)
{
    return Share(StanceClip(anatomy, {0.7f, false, 28}, [](float t) {
        const float push = Plateau(t, 0.0f, 0.06f, 0.2f, 0.35f);
        const float tuck = Plateau(t, 0.2f, 0.45f, 0.65f, 0.9f);
        const float open = SmoothStep(0.65f, 1.0f, t);
        Stance stance;
        stance.shift.y = 0.04f * push + 0.05f * tuck;
        stance.tilt.x = -5.0f * push + 8.0f * tuck - 2.0f * open;
        stance.chest.x = -6.0f * push + 6.0f * tuck;
        stance.head.x = 6.0f * push - 6.0f * tuck;
        stance.MoveArms({{0.05f, 1.75f, 0.2f}, -20.0f}, push);
        stance.MoveArms({{0.15f, 0.9f, 0.45f}, -40.0f}, tuck);
        stance.MoveArms({{0.5f, 1.0f, 0.1f}, -10.0f}, open);
        stance.Move(leftLeg, {{0.0f, 0.3f, 0.28f}, 45.0f, 1.0f}, push);
        stance.Move(rightLeg, {{0.0f, 0.12f, -0.2f}, 25.0f, 1.0f}, push);
        stance.MoveLegs({{0.02f, 0.34f, 0.2f}, 50.0f, 1.0f}, tuck);
        stance.Move(leftLeg, {{0.03f, 0.1f, 0.12f}, 10.0f, 1.0f}, open);
        stance.Move(rightLeg, {{0.03f, 0.04f, -0.06f}, 10.0f, 1.0f}, open);
        return stance;
    }));
}

ClipPtr FallingClip(const Anatomy& anatomy)
{
    return Share(StanceClip(anatomy, {0.8f, true, 24}, [](float t) {
        Stance stance;
        stance.tilt.x = -6.0f;
        stance.head.x = 12.0f;
        for (int side : {-1, 1}) {
            const float wave = Wave(t, 1, side > 0 ? 0.0f : 0.5f);
            stance.Move(side > 0 ? rightArm : leftArm, {{0.55f + 0.1f * wave, 1.25f + 0.2f * wave, 0.0f}});
            stance.Move(side > 0 ? rightLeg : leftLeg, {{0.06f, 0.12f + 0.08f * wave, 0.1f * wave}, 0.0f, 1.0f});
        }
        return stance;
    }));
}

/// Down onto one knee with a hand to the ground, the head last to drop, then up again with a shrug.
ClipPtr HardLandingClip(const Anatomy& anatomy)
{
    return Share(StanceClip(anatomy, {0.9f, false, 28}, [](float t) {
        const float squat = Plateau(t, 0.0f, 0.07f, 0.5f, 0.95f);
        const float give = Pulse(t, 0.02f, 0.1f, 0.3f); // The knees keep giving a little after the feet stop.
        Stance stance;
        stance.shift = {0.0f, -0.45f * squat - 0.05f * give, 0.06f * squat};
        stance.tilt.x = 34.0f * squat + 6.0f * give;
        stance.chest.x = 8.0f * squat;
        stance.head.x = -38.0f * squat + 12.0f * Pulse(t, 0.0f, 0.05f, 0.15f);
        stance.Move(rightArm, {{0.15f, -0.35f, 0.95f}, 30.0f}, squat);
        stance.Move(leftArm, {{0.45f, 0.55f, 0.1f}, -20.0f}, squat);
        stance.Move(leftLeg, {{0.1f, 0.0f, 0.2f}});
        stance.Move(rightLeg, {{0.06f, 0.0f, -0.22f}, 0.0f});
        stance.chest.z = 6.0f * Pulse(t, 0.55f, 0.75f, 0.95f);
        return stance;
    }));
}

/// Hands down first and the head tucked, over the rounded back, and up out of a crouch with the arms thrown forward.
ClipPtr RollClip(const Anatomy& anatomy)
{
    AnimationClip clip = StanceClip(anatomy, {0.75f, false, 36}, [](float t) {
        const float curled = Plateau(t, 0.0f, 0.18f, 0.72f, 1.0f);
        const float over = SmoothStep(0.12f, 0.8f, t);
        const float reach = Pulse(t, 0.0f, 0.14f, 0.3f);   // The hands meet the ground.
        const float rising = Pulse(t, 0.65f, 0.85f, 1.0f); // Up out of the crouch.
        Stance stance;
        stance.shift = {0.0f, -0.55f * curled - 0.1f * rising, 0.0f};
        stance.tilt.x = 360.0f * over + 10.0f * rising;
        stance.chest.x = 30.0f * curled;
        stance.head.x = 30.0f * curled + 20.0f * reach - 15.0f * rising;
        stance.MoveArms({{-0.1f, 0.7f * curled, 0.5f * curled}, 0.0f});
        stance.MoveArms({{0.1f, -0.3f, 0.6f}, 40.0f}, reach);
        stance.MoveArms({{0.05f, 0.6f, 0.4f}, -20.0f}, rising);
        stance.MoveLegs({{0.0f, 0.55f * curled, 0.45f * curled}, 60.0f * curled, curled});
        stance.Move(leftLeg, {{0.0f, 0.1f, 0.15f}}, rising);
        return stance;
    });
    return Share(std::move(clip));
}

/// Wound up over the shoulder with the hips turned away, then a step in and a cut that the whole body follows
/// through, the free arm thrown out against it, before it settles back.
ClipPtr SwordClip(const Anatomy& anatomy, float sweep)
{
    AnimationClip clip = StanceClip(anatomy, {0.65f, false, 32}, [sweep](float t) {
        const float raise = Pulse(t, 0.0f, 0.3f, 0.5f);
        const float cut = Plateau(t, 0.3f, 0.48f, 0.7f, 1.0f);
        const float through = Pulse(t, 0.4f, 0.6f, 1.0f); // Past the cut, and back.
        Stance stance;
        stance.shift = {0.0f, -0.04f * raise - 0.1f * cut, 0.1f * cut - 0.03f * raise};
        stance.tilt.y = sweep * (-12.0f * raise + 14.0f * cut + 6.0f * through);
        stance.tilt.x = 4.0f * raise + 12.0f * cut;
        stance.chest.y = sweep * (-30.0f * raise + 36.0f * cut + 12.0f * through);
        stance.chest.x = -6.0f * raise + 8.0f * cut;
        stance.head.y = -0.7f * (stance.chest.y + stance.tilt.y);
        stance.Move(rightArm, {{0.2f, 1.8f, 0.1f}, -30.0f}, raise);
        stance.Move(rightArm, {{-0.45f, 0.5f, 0.8f}, 20.0f}, cut);
        stance.Move(rightArm, {{-0.15f, -0.1f, 0.1f}}, through);
        stance.Move(leftArm, {{0.1f, 0.5f, 0.3f}, -30.0f}, raise);
        stance.Move(leftArm, {{0.45f, 0.6f, -0.2f}}, cut);
        stance.Move(leftLeg, {{0.05f, 0.12f * Pulse(t, 0.25f, 0.35f, 0.48f), 0.3f * cut}});
        stance.Move(rightLeg, {{0.04f, 0.0f, -0.12f * cut}});
        return stance;
    });
    AddStrike(clip, 0.35f, 0.65f, strike::rightHand);
    return Share(std::move(clip));
}

/// A wave from the hip: the weight on one leg, the forearm swinging from the elbow and the head tipped to it.
ClipPtr GreetingClip(const Anatomy& anatomy)
{
    return Share(StanceClip(anatomy, {1.6f, false, 48}, [](float t) {
        const float raised = Plateau(t, 0.0f, 0.2f, 0.78f, 1.0f);
        const float wave = Wave(t, 4) * Plateau(t, 0.15f, 0.25f, 0.7f, 0.8f);
        Stance stance;
        stance.shift = {-0.04f * raised, -0.015f * raised, 0.0f};
        stance.tilt.z = -3.0f * raised;
        stance.chest.z = 7.0f * raised;
        stance.chest.y = -6.0f * raised;
        stance.head = {6.0f * Pulse(t, 0.2f, 0.32f, 0.45f), 5.0f * raised, -10.0f * raised};
        stance.Move(rightArm, {{0.55f + 0.22f * wave, 1.55f - 0.08f * std::abs(wave), 0.25f}, -10.0f * wave}, raised);
        stance.Move(rightArm, {{0.3f, 0.0f, 0.4f}}, 4.0f * raised * (1.0f - raised));
        stance.Move(leftArm, {{0.02f, 0.05f, -0.04f}}, raised);
        stance.Move(leftLeg, {{0.06f, 0.0f, 0.05f}}, raised);
        stance.Move(rightLeg, {{-0.02f, 0.03f, 0.0f}, 8.0f}, raised); // The knee at ease.
        return stance;
    }));
}

/// A guard, then a jab and a cross that turn the hips and shoulders into the blow and step the weight onto the front
/// foot. Fists carry no blow of their own: the attack's push does the work.
ClipPtr PunchClip(const Anatomy& anatomy)
{
    return Share(StanceClip(anatomy, {0.9f, true, 36}, [](float t) {
        Stance stance;
        stance.shift = {0.0f, -0.07f, 0.0f};
        stance.tilt.x = 6.0f;
        stance.MoveArms({{-0.05f, 0.95f, 0.35f}, -70.0f}); // Fists up before the chin.
        stance.Move(leftLeg, {{0.06f, 0.0f, 0.24f}});
        stance.Move(rightLeg, {{0.06f, 0.0f, -0.2f}});
        for (auto [arm, start, twist] : {std::tuple{leftArm, 0.0f, 1.0f}, {rightArm, 0.45f, -1.0f}}) {
            const float load = Pulse(t - start, 0.0f, 0.12f, 0.2f);
            const float blow = Plateau(t - start, 0.12f, 0.22f, 0.28f, 0.45f);
            stance.Move(arm, {{0.12f, -0.05f * load, -0.15f * load}}, 1.0f);
            stance.Move(arm, {{-0.18f, 0.08f, 0.75f}, 70.0f}, blow);
            stance.shift.z += 0.06f * blow - 0.02f * load;
            stance.shift.y -= 0.03f * blow;
            stance.tilt.y += twist * (-14.0f * blow + 6.0f * load);
            stance.chest.y += twist * (-26.0f * blow + 10.0f * load);
            stance.tilt.x += 6.0f * blow;
        }
        stance.head.y = -stance.chest.y - stance.tilt.y;
        return stance;
    }));
}

/// Four bars that end where they began, so that the greeting state after them takes over smoothly.
ClipPtr DanceRoutine(const Anatomy& anatomy)
{
    return Share(StanceClip(anatomy, {4.0f, false, 120}, [](float t) {
        const float sway = Wave(t, 4);
        const float spinning = Plateau(t, 0.48f, 0.5f, 0.75f, 0.77f);
        const float spin = 360.0f * SmoothStep(0.5f, 0.75f, t);
        const float clapping = Plateau(t, 0.77f, 0.8f, 0.9f, 0.93f);
        const float settled = Plateau(t, 0.0f, 0.05f, 0.93f, 1.0f);
        const float free = settled * (1.0f - spinning) * (1.0f - clapping); // The swaying bars.
        Stance stance;
        stance.shift = {0.1f * sway * free, (-0.08f - 0.05f * Wave(t, 8)) * settled, 0.0f};
        stance.tilt = {0.0f, 12.0f * sway * free + spin, 8.0f * sway * free};
        stance.chest.z = -12.0f * sway * free;
        stance.chest.y = -10.0f * sway * free;
        stance.head = {8.0f * Wave(t, 8) * settled, 0.0f, -6.0f * sway * free};
        for (int side : {-1, 1}) {
            const int arm = side > 0 ? rightArm : leftArm;
            const int leg = side > 0 ? rightLeg : leftLeg;
            const float up = float(side) * sway;
            stance.Move(arm, {{0.3f + 0.15f * up, 1.2f + 0.6f * up, 0.4f}}, free);
            // Arms drawn in to turn fast, then claps before the chest on the beat.
            stance.Move(arm, {{-0.1f, 0.9f, 0.35f}, -60.0f}, spinning);
            const float clap = std::max(Wave(t, 16), 0.0f);
            stance.Move(arm, {{-0.28f - 0.06f * clap, 1.0f, 0.55f}, -30.0f}, clapping);
            stance.Move(arm, {{0.14f, 0.0f, 0.0f}}, clapping * (1.0f - clap));
            // A step-touch to the sway; through the spin the feet turn with the body, on their toes.
            stance.Move(leg, {{0.08f, 0.16f * std::max(-up, 0.0f), 0.0f}}, free);
            stance.Move(leg, {{0.0f, 0.05f, 0.0f}, -15.0f, 1.0f}, spinning);
        }
        return stance;
    }));
}

} // namespace

void AddRootTravel(AnimationClip& clip, const Vec3& travel, bool eases)
{
    constexpr int keys = 16;
    clip.rootPosition.keys.clear();
    for (int i = 0; i <= keys; ++i) {
        const float t = float(i) / keys;
        clip.rootPosition.keys.push_back({t * clip.length, travel * (eases ? SmoothStep(0.0f, 1.0f, t) : t)});
    }
}

HumanGroundClips MakeHumanGroundClips(const Anatomy& anatomy)
{
    return {.moving = {{0.0f, IdleClip(anatomy)},
                       Moving(anatomy, walkPace, striding, 0.3f, 0.0f, walkForward),
                       Moving(anatomy, sprintPace, sprinting, 0.55f, 1.0f, 1.0f)},
            .jump = JumpClip(anatomy),
            .falling = FallingClip(anatomy),
            .hardLanding = HardLandingClip(anatomy),
            .roll = RollClip(anatomy),
            .punch = PunchClip(anatomy),
            .sword = SwordClip(anatomy, 1.0f),
            .lightsaber = SwordClip(anatomy, -1.0f),
            .greet = GreetingClip(anatomy),
            .dance = DanceRoutine(anatomy)};
}

} // namespace vorrel

/*
 * Wires the neck's aiming, spring, controller and swing effects onto the deer's body. AddNeck runs
 * the whole set-up: AddAim first hangs probe rays and a far point under the sight, and that one
 * far point then becomes the target of both the look-at IK and the head controller. The controller
 * goes to the hub and to AddSwingWind, so it has to be made before the wind. The hub's puppet and
 * neck rigidbody are read here, so they must be set before the call.
 */
#include "content/data/player_tuning.h"
#include "content/models/palette.h"
#include "content/player/player_parts.h"
#include "content/player/stick_marker.h"
#include "content/screens/icons.h"
#include "content/sounds/player_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/trail_renderer.h"
#include "game/audio/sound_manager.h"
#include "game/player/neck/anim_state_behavior.h"
#include "game/player/neck/ray_controller.h"
#include "game/player/neck/swing_wind.h"
#include "game/player/neck/vhead.h"
#include "kits/ik/look_at_ik.h"
#include "kits/puppet/spring_joint.h"

namespace vorrel::player {
namespace {

SceneObject& AddProbes(SceneObject& sight)
{
    const auto tuning = data::Player();
    SceneObject& probes = sight.AddChild("Probes");
    for (const auto& [spread, count] : tuning->NeckProbeRings) {
        for (int i = 0; i < count; ++i) {
            // From the top, then to either side in turn: a higher hold makes the better swing.
            const float around = 360.0f / float(count) * float((i + 1) / 2) * (i % 2 ? 1.0f : -1.0f);
            // The tilt by spread comes first and the roll about forward second, so the rays of one
            // ring all lean equally far from the middle. With a count of 6, the rolls run 0, 60,
            // -60, 120, -120 and 180 degrees.
            const Quat direction = AngleAxis(around, axis::forward) * Euler(-spread, 0.0f, 0.0f);
            auto& probe = probes.AddChild("Probe", {}, direction).Add<RaycastDraw>();
            probe.startDistance = 0.0f;
            probe.distance = tuning->NeckReach;
            probe.waitTime = tuning->NeckProbeWait;
        }
    }
    return probes;
}

RayController& AddAim(SceneObject& body, SceneObject& sight)
{
    auto& aim = body.Add<RayController>();
    aim.raycastDrawsParent = AddProbes(sight);
    aim.fromTra = sight;
    aim.toTra = sight.AddChild("Far Point", axis::forward * data::Player()->NeckReach);
    // The mask is inverted: it holds every layer but these three, so a new kind of target needs
    // its layer added inside the brackets.
    aim.ignoreLayer = ~(Layer::Default | Layer::EnemyHitCollider | Layer::Ground);
    aim.target_on = icons::TargetOn();
    aim.target_off = icons::TargetOff();
    aim.TargetBackSpeed = 30.0f; // Quick, so that the mark is on the target by the time the thumb presses.
    return aim;
}

void AddSwingWind(SceneObject& body, const Deer& deer, HeadController& neck)
{
    auto& wind = body.Add<SwingWind>();
    wind.neck = neck;
    auto& loop = body.Add<AudioSource>();
    loop.clip = sounds::SwingWindLoop();
    loop.group = SoundManager::audioMixer_SE;
    wind.wind = loop;
    wind.releaseSwoosh = sounds::SwingSwoosh();
    // From the hind hooves, which trail the swing the furthest.
    for (std::size_t foot = 2; foot < deer.feet.size(); ++foot) {
        auto& streak = deer.feet[foot]->AddChild("Swing Streak").Add<TrailRenderer>();
        streak.startWidth = 0.12f;
        streak.lifetime = 0.35f;
        streak.spacing = 0.25f;
        streak.startColor = palette::white.WithAlpha(0.55f);
        // No trail is drawn until something turns emission on.
        streak.isEmitting = false;
        wind.streaks.push_back(streak);
    }
}

} // namespace

void AddNeck(VorrelManager& hub, SceneObject& body, const Deer& deer, SceneObject& sight)
{
    auto& lookAt = body.Add<LookAtIk>();
    lookAt.bones = {*deer.neck, *deer.head};
    const Ref<SceneObject> farPoint = AddAim(body, sight).toTra;
    lookAt.target = farPoint;
    // The IK starts switched off, though its bones and target are already in place.
    lookAt.active = false;

    auto& spring = body.Add<SpringJoint>();
    spring.puppet = hub.VorrelPuppet;
    spring.limb = hub.VorrelPuppetNeckRigidbody;
    spring.target = deer.head;
    spring.restLength = 1.5f;
    spring.carriedWeight = 0.55f;

    auto& head = body.Add<HeadController>();
    head.headTransform = deer.head;
    head.target_long = farPoint;
    head.neckTransform = deer.neck;
    head.pelvisTransform = deer.pelvis;
    head.spring = spring;
    head.stuckPosiObj_original = StickMarker();
    head.stretchSound = sounds::NeckStretch();
    const auto tuning = data::Player();
    // This setting and the next are given as times, not speeds, so a larger number stands for a
    // slower neck.
    head.animSpeed_back = tuning->NeckWindUpSeconds;
    head.neckSpeed = tuning->NeckSecondsPerMetre;
    head.swing = tuning->Swing;
    head.backAnimBuffer = {-45.0f, 0.0f, 0.0f};
    head.frontAnimBuffer = {20.0f, 0.0f, 0.0f};
    head.headStuckRotationBuffer = {70.0f, 180.0f, 0.0f};
    head.headStuckPosiBuffer = Deer::antlerReach * 0.7f;
    hub.HeadControllerScript = head;

    AddSwingWind(body, deer, head);

    deer.head->Add<VHead>();
    deer.animator->AddStateHook<AnimStateBehavior>("GetUp");
}

} // namespace vorrel::player

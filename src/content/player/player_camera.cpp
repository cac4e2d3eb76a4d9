/*
 * Builds the player's camera in two halves: a virtual camera at the end of a chain of nested
 * objects, and a separate eye object with the real camera and the listener. AddTargetPlacer comes
 * first and makes the target to follow; AddRig then builds the chain from the placer's target and
 * distance, and in return gives the placer its boom and its closest distance. AddCamera joins the
 * halves and adds what depends on the view: the underwater look, the fading of things in the way
 * and the speed lines. Nearly all the distances and rates come from the camera tuning.
 */
#include "content/city/city_places.h"
#include "content/data/camera_tuning.h"
#include "content/models/city/play_models.h"
#include "content/player/player_particles.h"
#include "content/player/player_parts.h"
#include "engine/audio/audio_source.h"
#include "game/player/camera/boss_in_view.h"
#include "game/player/camera/cam_target_controller.h"
#include "game/player/camera/camera_shake.h"
#include "game/player/camera/giant_framing.h"
#include "game/player/camera/sc_camera_cover_transparent.h"
#include "game/player/camera/speed_effect.h"
#include "game/player/camera/swing_lean.h"
#include "game/player/camera/transparent_shader_controller.h"
#include "game/player/camera/vfree_look_camera.h"
#include "game/ui/scene_components/underwater_switch.h"
#include "kits/camera_rig/impulse_listener.h"
#include "kits/puppet/puppet.h"

namespace vorrel::player {
namespace {

/// Rig (turns) > Pivot (tilts) > Boom (the state's distance) > Mount (wheel and shake).
VirtualCamera& AddRig(VorrelManager& hub, CamTargetController& placer, const data::CameraTuning& tuning)
{
    const data::CameraTuning::Shape& shape = tuning.Rig;
    SceneObject& rig = hub.Object().AddChild("Camera Rig", axis::up * bodyMiddle);
    SceneObject& pivot = rig.AddChild("Pivot", axis::up * shape.sightAboveDeer, Euler(shape.firstTilt, 0.0f, 0.0f));
    // The boom and the mount split one length between them. With a distance of 4 and a boomLength
    // of 6, the boom sits 4 behind the pivot and the mount 2 further back, 6 in all. Since the
    // mount takes up the difference, changing the distance alone does not move the camera's
    // starting place.
    SceneObject& boom = pivot.AddChild("Boom", {shape.sightBesideDeer, 0.0f, -placer.distance});
    SceneObject& mount = boom.AddChild("Mount", axis::back * (shape.boomLength - placer.distance));
    // The placer is incomplete until this function has run: its boom is set here and its
    // nearestToPivot further down.
    placer.camPivot = boom;

    auto& freeLook = rig.Add<VFreeLookCamera>();
    freeLook.m_Target = placer.camTarget;
    freeLook.pivot = pivot;
    freeLook.m_MoveSpeed = tuning.Follow.moveSpeed;
    freeLook.longestLag = tuning.Follow.longestLag;
    freeLook.lagInAFall = tuning.Follow.lagInAFall;
    freeLook.m_TurnSmoothing = tuning.Follow.turnSmoothing;
    freeLook.m_TiltMax = tuning.Follow.tiltDown;
    freeLook.m_TiltMin = tuning.Follow.tiltUp;
    freeLook.swingBehind = tuning.Follow.swingBehind;

    auto& bosses = rig.Add<BossInView>();
    bosses.look = freeLook;
    bosses.tuning = tuning.Bosses;

    auto& shake = mount.Add<CameraShake>();
    shake.magnitude = tuning.Shake.magnitude;
    shake.duration = tuning.Shake.duration;
    shake.returnSpeed = tuning.Wheel.returnSpeed;
    shake.nearest = tuning.Wheel.nearest;
    shake.farthest = tuning.Wheel.farthest;
    shake.wheelNotch = tuning.Wheel.notch;
    shake.UITime = tuning.Wheel.indicatorSeconds;
    hub.CameraShakeScript = shake;

    mount.Add<ImpulseListener>();
    auto& view = mount.Add<VirtualCamera>();
    view.lens.fieldOfView = tuning.FieldOfView.normal;
    // AddCamera later hangs the sight point on this same object, so it must be set before the view
    // is returned.
    view.boomStart = pivot;
    view.anchor = placer.camTarget;
    view.narrowestWall = tuning.Walls.narrowestWall;
    view.clearance = tuning.Walls.clearance;
    view.extendRate = tuning.Walls.extendRate;
    placer.nearestToPivot = tuning.Walls.nearestToPivot;
    auto& framing = mount.Add<GiantFraming>();
    framing.shake = shake;
    framing.tuning = tuning.Framing;
    auto& lean = mount.Add<SwingLean>();
    lean.view = view;
    lean.tuning = tuning.Lean;
    return view;
}

// Requires the ragdoll to be in the hub already, with a limb named after the deer's chest bone,
// because that limb is used here straight away.
CamTargetController& AddTargetPlacer(VorrelManager& hub, SceneObject& body, const Deer& deer,
                                     const data::CameraTuning& tuning)
{
    SceneObject& anchor = body.AddChild("Camera Anchor", axis::up * bodyMiddle);
    auto& placer = hub.Object().Add<CamTargetController>();
    placer.camTarget = anchor.AddChild("Camera Target");
    // On its feet, riding or human, the target has the same anchor on the body. Only the ragdoll
    // differs: there the target goes with the puppet's chest, wherever the limp body tumbles.
    placer.inNormalCamTargetParent = placer.inRideCamTargetParent = placer.inHumanCamTargetParent = anchor;
    placer.inPuppetCamTargetParent = hub.VorrelPuppet->Limb(deer.chest->name)->Object();
    placer.distance = tuning.Rig.distance;
    placer.FOV_Normal = tuning.FieldOfView.normal;
    placer.FOV_Human = tuning.FieldOfView.human;
    placer.FOV_Ride = tuning.FieldOfView.ride;
    placer.FOV_Ragdoll = tuning.FieldOfView.ragdoll;
    // Despite the field's name, the tuning supplies a duration in seconds here, not a rate.
    placer.FOVChangeSpeed = tuning.FieldOfView.changeSeconds;
    placer.glideTime = tuning.Glide.seconds;
    placer.focusRate = tuning.Glide.rideFocusRate;
    placer.rideRoom = tuning.Glide.rideRoom;
    placer.sightAboveTheFallen = tuning.Glide.sightAboveTheFallen;
    return placer;
}

/// Below the sea round the island, or the park's pond, the picture sways and the distance is lost in murk.
void AddUnderwaterLook(SceneObject& eye)
{
    auto& look = eye.Add<UnderwaterEffect>();
    look._mat = std::make_shared<ScreenMaterial>("underwater");
    look._pixelOffset = 7.0f;
    look._noiseScale = 0.7f;
    look._noiseFrequency = 3.5f;
    look._noiseSpeed = 0.4f;
    look._depthStart = 1.5f;
    look._depthDistance = 30.0f;
    // Starts switched off; the switch below holds the effect and knows the waters.
    look.SetEnabled(false);

    auto& water = eye.Add<UnderwaterSwitch>();
    water.effect = look;
    const Vec3 pond = city::place::pond.position;
    // The two waters are opposites. The sea is a square with isAround set, so it lies outside its
    // reach, while the pond fills the circle within its radius. The pond's water level is measured
    // from the pond's own height, hence the sum: a pond at height 2 with a level of 0.5 has its
    // surface at 2.5.
    water.waters = {
        {.reach = city::islandHalfWidth, .surface = city::seaLevel, .isSquare = true, .isAround = true},
        {.centre = city::OnMap(pond), .reach = city::place::pondRadius, .surface = pond.y + models::pondWaterLevel},
    };
}

} // namespace

SceneObject& AddCamera(VorrelManager& hub, SceneObject& body, const Deer& deer)
{
    // Held for the whole function, because the helpers take the tuning by reference and it is read
    // again near the end.
    const std::shared_ptr<const data::CameraTuning> tuning = data::Camera();
    CamTargetController& placer = AddTargetPlacer(hub, body, deer, *tuning);
    VirtualCamera& view = AddRig(hub, placer, *tuning);
    placer.VCam = view;

    SceneObject& eye = hub.Object().AddChild("Camera");
    // The eye begins exactly where the virtual camera is, so that it does not start out at the
    // root's origin.
    eye.SetPose(view.Object().Position(), view.Object().Rotation());
    eye.Add<AudioListener>();
    view.camera = hub.VorrelCamera = eye.Add<Camera>();
    AddUnderwaterLook(eye);

    auto& cover = eye.Add<SCCameraCoverTransparent>();
    cover.subject_ = deer.chest;
    // Also the pieces of a fallen building that land before it, and the ledges that the human hangs under.
    cover.layerMask_ = Layer::Default | Layer::Debris | Layer::Ledge;
    // Takes the same limit as the virtual camera, so both keep agreeing on what counts as a thin
    // wall when the tuning changes. AddRig has set it by now.
    cover.thinnerThan = view.narrowestWall;
    cover.bodyLayers_ = Layer::EnemyHitCollider;

    auto& fade = deer.chest->Add<TransparentShaderController>();
    fade.smeshRenderer = deer.skin;
    fade.tStartDistance = 1.5f;
    // Pressed in by a wall behind it, the camera can pass the head of a deer that faces it.
    fade.alsoNear = {deer.head};
    fade.alsoFades = {deer.antlers, deer.spaceAntlers};

    auto& speed = hub.Object().Add<SpeedEffect>();
    speed.requireSpeed = tuning->SpeedLinesFrom;
    speed.camEffect = eye.AddChild("Speed Lines");
    AddSpeedLines(*speed.camEffect);
    // The lines are built in full first and then hidden, ready for the speed effect to show.
    speed.camEffect->SetActive(false);
    hub.SpeedEffectScript = speed;
    // The sight has the boom's sideways offset but none of its distance. It turns and tilts with
    // the rig, yet stays beside the deer, unmoved by the wheel or by shaking, which act further
    // down the chain.
    return view.boomStart->AddChild("Sight", axis::right * tuning->Rig.sightBesideDeer);
}

} // namespace vorrel::player

/*
 * Builds the walking robot as a ride, as a still model for the gantry, and the dust its feet throw
 * up, each behind a template. The ride starts from the bare walker of AddRobotWalker, gains its
 * controls, gun and ram, is baked, and last gets the components that let a player mount it. That
 * order matters, because later steps take references to what earlier ones made. The sizes come
 * from models::robot, so that the walking limbs, the still pose and the meshes agree. Where a part
 * comes in pairs, `side` is 1 on the left and -1 on the right.
 */
#include "content/robot/robot_templates.h"

#include "content/robot/robot_models.h"
#include "content/robot/robot_sounds.h"
#include "content/vehicles/vehicle_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/catalog.h"
#include "game/mechanisms/walking/fire_control.h"
#include "game/mechanisms/walking/fire_test.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/hitscanner.h"
#include "game/mechanisms/walking/motors.h"
#include "game/mechanisms/walking/move_control5.h"
#include "game/mechanisms/walking/robo_seat.h"
#include "game/mechanisms/walking/step2_event.h"
#include "game/mechanisms/walking/strida_skel_bezier.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/mechanisms/walking/surface_detectors.h"
#include "game/mechanisms/walking/walker_bake.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/combat/vhit_collider_special.h"
#include "game/player/riding/vvehicle.h"
#include "game/vehicles/ride/vvehicle_controller.h"

namespace vorrel {
namespace {

using namespace strida;
namespace robot = models::robot;

/// What the feet stand on: the ground and everything solid, but not the robot or its rider.
constexpr LayerMask footing = Layer::Default | Layer::Scenery | Layer::Ground;

/// What the gun can hit.
constexpr LayerMask targets = Layer::Default | Layer::EnemyHitCollider;

constexpr float mass = 2500; ///< In kilograms; the engine pushes by accelerations, so it only matters to others.

// The walking limb's parts leave `at` and `turn` at their defaults, since the limb poses them
// itself; the still legs have to pass both.
SceneObject& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, const Vec3& at = {}, const Quat& turn = {})
{
    SceneObject& part = parent.AddChild(std::move(name), at, turn);
    part.Add<MeshRenderer>().mesh = std::move(mesh);
    return part;
}

/// Its +X points down, out of the torso's underside.
Quat HoseOutletTurn()
{
    return LookRotation(axis::forward, axis::right);
}

// Four bare floats are easily swapped: first the gain from distance to speed and the speed's cap,
// then the gain from speed difference to acceleration and that one's cap.
MotorBean Motor(float distanceToSpeed, float maxSpeed, float speedDifToAccel, float maxAccel)
{
    MotorBean motor;
    motor.distanceToSpeed = distanceToSpeed;
    motor.maxSpeed = maxSpeed;
    motor.speedDifToAccel = speedDifToAccel;
    motor.maxAccel = maxAccel;
    return motor;
}

void TuneEngine(Stepper5& engine)
{
    // The speed cap equals the controller's speed of 2.5 in BuildRideRobot, so look at both when
    // changing either.
    engine.horizontalMotor = Motor(5, 2.5f, 20, 12);
    engine.verticalMotor = Motor(5, 100, 20, 100);
    engine.rotationMotor = Motor(5, 100, 20, 20);
    engine.cogAngle = 0.1f;
    engine.downOnStep = 0.85f;
    engine.hipFlexibility = 0;
}

void AddFootEffects(SceneObject& foot)
{
    auto& speaker = foot.Add<AudioSource>();
    speaker.isSpatial = true;
    speaker.minDistance = 8;
    speaker.maxDistance = 90;
    auto& thud = foot.Add<SoundStarter>();
    thud.audioClip = sounds::RobotStep();
    thud.volume = 0.8f;
    foot.Add<DustGenerator>().dust = RobotDustTemplate();
}

/// A hydraulic hose from under the torso to a clamp half-way down the shin, bending as the leg moves.
void AddHose(SceneObject& body, SceneObject& shin, int side)
{
    constexpr float hoseRadius = 0.08f;
    const Vec3 outlet{-0.35f, -0.75f, 0.55f * float(side)};
    // The clamp hangs on the shin and the hose on the body, so the two ends shift against each
    // other as the leg bends. With a shin of 1.7 the clamp sits 0.765 below the knee, and the
    // minus sign puts it on the inner face of either leg.
    SceneObject& clamp = shin.AddChild("Hose Clamp", {robot::shin * 0.45f, 0, -0.22f * float(side)});
    clamp.SetLocalRotation(Euler(0, 0, 180)); // The hose arrives heading up the shin.
    SceneObject& hose = body.AddChild("Hose", outlet, HoseOutletTurn());
    hose.Add<MeshRenderer>();
    auto& tube = hose.Add<StridaSkelBezierMesh>();
    tube.target = clamp;
    tube.stepsCount = 8;
    tube.radiusSteps = 6;
    tube.radius = hoseRadius;
    tube.radius1 = 0.5f;
    tube.radius2 = 0.6f;
    tube.color = Color(0.16f, 0.17f, 0.2f);
}

void AddLeg(SceneObject& body, int side)
{
    const Vec3 hip{robot::hip.x, robot::hip.y, robot::hip.z * float(side)};
    SceneObject& leg = body.AddChild(side > 0 ? "Left Leg" : "Right Leg", hip);
    auto& planner = leg.Add<StridaStep2>().step;
    planner.maxAcceleration = 8;
    planner.undockTime = 0.35f;
    // The limb works from the hip, so the foot's resting place, given in body space, has the hip
    // taken off: on the left (0.1, -3.2, 1.0) becomes (0.1, -2.75, 0.15).
    auto& limb = leg.Add<StridaSkelLimb1>();
    limb.r1 = robot::thigh;
    limb.r2 = robot::shin;
    limb.footPlatformHeight = robot::footHeight;
    limb.rotJoint.axisRel = {-1, 0, 0}; // Level, so that an upright leg still knows which way to bend: backwards.
    // Where the foot rests when the robot stands; the bake makes it the leg's comfortable place.
    limb.targetPosRel = Vec3(0.1f, -robot::bodyHeight, 1.0f * float(side)) - hip;
    // The limb poses its first children as its thigh, shin and foot.
    AddMesh(leg, "Thigh", models::RobotThigh());
    // Kept for AddHose, which puts its clamp under the shin and its hose under the body, and so
    // leaves the leg's own list of children alone.
    SceneObject& shin = AddMesh(leg, "Shin", models::RobotShin());
    AddFootEffects(AddMesh(leg, "Foot", models::RobotFoot()));
    leg.Add<Step2Event>();
    AddHose(body, shin, side);
}

void AddGun(SceneObject& body, SceneObject& aimPoint, FocusGrabber& focus)
{
    SceneObject& gun = AddMesh(body, "Gun", models::RobotGun(), robot::gunMount);
    auto& motor = gun.Add<GlobalMotor>();
    motor.posMotor = Motor(14, 40, 30, 400);
    motor.rotationMotor = Motor(8, 20, 20, 200);
    // The gun turns after a point that hangs from the root, not from the body that carries the
    // gun, so the body's sway does not move the target.
    gun.Add<DirControl>().target = aimPoint;
    auto& scanner = gun.Add<Hitscanner>();
    scanner.layer = targets;
    scanner.maxDetectDistance = 120;
    // The gun is part of the body's hierarchy, and without this the ray could stop at the robot's
    // own parts where they lie on a target layer.
    scanner.hierarchyToIgnore = body;
    auto& speaker = gun.Add<AudioSource>();
    speaker.isSpatial = true;
    speaker.minDistance = 10;
    auto& bang = gun.Add<SoundStarter>();
    bang.audioClip = sounds::RobotShot();
    gun.Add<RecoilGlobalMotorStarter>().speedToAdd = {-3, 0, 0};
    auto& shot = gun.Add<FireTest>();
    auto& trigger = gun.Add<FireControl2>();
    trigger.actionCode = "Attack";
    trigger.cooldown = 0.3f;
    trigger.focusGrabber = focus;
    trigger.fireEvents.Add(shot, &FireTest::Fire);
    // The scanner is read when the shot goes off, not when the gun is built, so the ricochet shows
    // where the gun points at that moment. With nothing found within the 120 m there is no effect.
    trigger.fireEvents.Add(scanner, [&scanner] {
        if (scanner.hitFound)
            EffectManager::EffectPlay(EffectType::Ricochet_Robo, scanner.raycastHit.point);
    });
}

VHitColliderSpecial& AddRam(SceneObject& body)
{
    // The box runs from 0.3 below the ground to 4.1 above it while the body stands at 3.2, so it
    // takes in the legs as well as most of the torso. It is a trigger and pushes nothing by
    // itself.
    SceneObject& ram = body.AddChild("Ram", {0, -1.3f, 0});
    ram.SetLayer(Layer::PlayerVolume);
    auto& volume = ram.Add<BoxCollider>();
    volume.size = {2.8f, 4.4f, 2.8f};
    volume.SetTrigger(true);
    auto& attack = ram.Add<VHitColliderSpecial>();
    attack.vAttackType = VAttackType::Truck_Tackle;
    return attack;
}

void BuildRideRobot(SceneObject& root)
{
    StridaStepper5& stepper = AddRobotWalker(root, Layer::PlayerRagdoll);
    SceneObject& body = stepper.Object();
    SceneObject& marker = root.AddChild("Marker", {0, robot::bodyHeight, 0});
    SceneObject& aimPoint = root.AddChild("Aim Point", {30, robot::bodyHeight, 0});

    // The stick and the gun's trigger share this one grabber, so both listen or neither does.
    auto& focus = marker.Add<FocusGrabber>();
    focus.grab = true; // A copy exists only while it is ridden.
    auto& control = marker.Add<MoveControl5>();
    control.isCamMove = false; // The game's own camera follows the rider.
    control.strida = stepper;
    control.focusGrabber = focus;
    control.height = robot::bodyHeight;
    control.speed = 2.5f;
    control.jumpMotor = Motor(6, 100, 30, 260);
    control.jumpTargetHeightMul = 1.4f; // A hop of about its own leg's length.
    marker.Add<RoboTargetRotate>();

    AddGun(body, aimPoint, focus);
    VHitColliderSpecial& ram = AddRam(body);

    // The bake needs the legs with their resting places, and comes after the gun and the ram are
    // on. The seat and the hit box point added below are bare points.
    BakeWalker(stepper);

    SceneObject& seat = body.AddChild("Seat", robot::seat);
    auto& cockpit = root.Add<RoboSeat>();
    cockpit.body = body;
    cockpit.getOff = root.AddChild("Get Off");
    cockpit.aimPoint = aimPoint;

    // Uses the same getting-off point as the cockpit, which therefore has to be filled in first.
    auto& controller = root.Add<VVehicleController>();
    controller.ridePosition = seat;
    controller.GetOffPosition = cockpit.getOff;
    auto& vehicle = root.Add<VVehicle>();
    vehicle.vehicleType = VehicleType::Robo;
    vehicle.vHitColliderSpecial = ram;
    vehicle.vHitBoxTransform = body.AddChild("Hit Box Point", robot::seat + axis::up * 0.8f);
}

/// Turns a limb part's +X along the segment, its hinge axis staying across the robot.
Quat Along(const Vec3& segment)
{
    // The second vector is square to both Z and the segment, which leaves X along the segment with
    // any sideways lean dropped. A segment that runs along Z itself would give no direction.
    return LookRotation(axis::forward, Cross(axis::forward, segment));
}

/// A standing pose of one leg, with the knee bent backwards as the walking limb bends it.
void AddStillLeg(SceneObject& body, int side)
{
    const Vec3 hip{robot::hip.x, robot::hip.y, robot::hip.z * float(side)};
    const Vec3 ankle{0.1f, robot::footHeight - robot::bodyHeight, 1.0f * float(side)};
    const Vec3 middle = (hip + ankle) * 0.5f;
    const float half = Distance(hip, ankle) / 2;
    // Thigh and shin are equally long, so the knee lies over the middle of the line from hip to
    // ankle. That line is about 2.51 long, its half 1.25, and Pythagoras puts the knee about 1.15
    // behind it. The ankle must stay within 3.4 of the hip, or the root is taken of a negative
    // number.
    const Vec3 knee = middle + Vec3(-1, 0, 0) * std::sqrt(robot::thigh * robot::thigh - half * half);
    AddMesh(body, "Thigh", models::RobotThigh(), hip, Along(knee - hip));
    AddMesh(body, "Shin", models::RobotShin(), knee, Along(ankle - knee));
    // The foot's origin is at its sole, so it goes down by the foot's height from the ankle, to
    // -3.2 in body space: the ground.
    AddMesh(body, "Foot", models::RobotFoot(), ankle - Vec3(0, robot::footHeight, 0));
}

void BuildParkedRobot(SceneObject& root)
{
    SceneObject& body = root.AddChild("Body", {0, robot::bodyHeight, 0});
    AddMesh(body, "Torso", models::RobotTorso());
    AddMesh(body, "Gun", models::RobotGun(), robot::gunMount);
    for (int side : {1, -1})
        AddStillLeg(body, side);
    auto& bulk = root.Add<BoxCollider>();
    // Unlike the walker's hull, this box reaches the ground, half its height being 2.6, so the
    // legs are solid too.
    bulk.size = {2.4f, 5.2f, 2.4f};
    bulk.centre = {0, 2.6f, 0};
}

void BuildDust(SceneObject& root)
{
    root.Add<MeshRenderer>().mesh = models::DustPuff();
    root.Add<Dust1>();
}

} // namespace

strida::StridaStepper5& AddRobotWalker(SceneObject& root, Layer layer)
{
    SceneObject& body = root.AddChild("Body", {0, robot::bodyHeight, 0});
    body.SetLayer(layer);
    auto& hull = body.Add<BoxCollider>();
    // The hull covers the torso alone. Its underside is 2.35 above the ground when the robot
    // stands, and AddLeg gives the legs no colliders, so it is the walking engine that keeps the
    // body up.
    hull.size = robot::bodySize;
    hull.centre = {0, 0.2f, 0};
    auto& rigid = body.Add<Rigidbody>();
    rigid.SetMass(mass);
    rigid.SetDrag(0.2f, 3);
    auto& stepper = body.Add<StridaStepper5>();
    TuneEngine(stepper.engine);
    // The caller's `layer` must not be one of those in `footing`, or the feet could take the
    // robot's own hull for ground.
    body.Add<StridaSurfaceDetector2>().detector.layer = footing;
    AddMesh(body, "Torso", models::RobotTorso());
    for (int side : {1, -1})
        AddLeg(body, side);
    return stepper;
}

Template RideRobotTemplate()
{
    // Made on the first call and shared by later ones, so the catalog and direct callers get the
    // same template.
    static const Template source("Robo", BuildRideRobot);
    return source;
}

Template ParkedRobotTemplate()
{
    static const Template source("Robo/Parked", BuildParkedRobot);
    return source;
}

Template RobotDustTemplate()
{
    static const Template source("Robo/Dust", BuildDust);
    return source;
}

void RegisterRobotTemplates(Catalog& catalog)
{
    // The scene's vehicle manager finds the ride among the other rides.
    catalog.AddTemplate(RideTemplatePath(CityVehicleType::Robo), RideRobotTemplate());
    // These two go in under their own names, while the ride above goes under the path that rides
    // are looked up by.
    for (const Template& source : {ParkedRobotTemplate(), RobotDustTemplate()})
        catalog.AddTemplate(source.Name(), source);
}

} // namespace vorrel

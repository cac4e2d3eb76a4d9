/*
 * Turns each VehicleKind into two templates: a ride that is simulated and driven, and a parked
 * copy that only stands there until it is mounted. BuildRide puts a rigid body, sprung wheels,
 * controllers, a seat and the visible deer on one root, then adds flight or the balancer's show
 * where the kind asks for it. BuildParked needs just the looks, a solid hull and a trigger around
 * it. AddVehicleManager looks the rides up by the same paths that RegisterVehicleTemplates files
 * them under, so registration has to come first.
 */
#include "content/vehicles/vehicle_templates.h"

#include "content/data/camera_tuning.h"
#include "content/models/palette.h"
#include "content/sounds/engine_sounds.h"
#include "content/vehicles/cow_rides.h"
#include "content/vehicles/flight_dress.h"
#include "content/vehicles/vehicle_kinds.h"
#include "content/vehicles/vehicle_models.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "game/player/combat/vhit_collider_special.h"
#include "game/player/movement/gravity_controller.h"
#include "game/player/riding/vvehicle.h"
#include "game/vehicles/deform/vvehicle_deformer.h"
#include "game/vehicles/ride/segway_ride.h"
#include "game/vehicles/ride/vehicle_tire.h"
#include "game/vehicles/ride/vvehicle_controller.h"
#include "game/vehicles/ride/vvehicle_fly.h"
#include "game/vehicles/sound/car_audio.h"
#include "game/vehicles/swapping/vehicle_changer.h"
#include "game/vehicles/swapping/vehicle_manager.h"
#include "game/world/era_manager.h"
#include "kits/auto_rotate/auto_rotate.h"
#include "kits/vehicle/vehicle_controller.h"

namespace vorrel {
namespace {

constexpr float triggerMargin = 2.0f; ///< Metres around a parked vehicle within which Mount takes it.
constexpr float getOffSide = 1.3f;    ///< Metres beside the hull where the deer is put down.
constexpr float attackMargin = 0.25f; ///< How far the ride's attack volume reaches beyond its hull.
constexpr float skidLifetime = 6.0f;  ///< Seconds that a skid mark stays.
constexpr float propellerSpeed = 1400.0f;
constexpr float parkedHullBottom = 0.05f;
constexpr float highestCentreOfMass = 0.6f; ///< Metres above the ground.

MeshRenderer& AddMesh(SceneObject& object, const MeshPtr& mesh)
{
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = mesh;
    return renderer;
}

// The type is part of the key because it decides the hub colour and whether there are spokes, so
// kinds with equal wheel sizes don't share. All wheels of one size on one kind use a single mesh.
MeshPtr WheelOf(const VehicleKind& kind, const WheelPlace& place)
{
    static std::map<std::tuple<float, float, CityVehicleType>, MeshPtr> wheels;
    MeshPtr& wheel = wheels[{place.radius, place.width, kind.type}];
    if (!wheel)
        wheel = kind.type == CityVehicleType::Bike_Bike ? SpokedWheelMesh(place.radius, place.width, kind.hub)
                                                        : WheelMesh(place.radius, place.width, kind.hub);
    return wheel;
}

/// A ride's hull keeps clear of the ground for its springs; a parked vehicle's stands on it, as it has none.
BoxCollider& AddHull(SceneObject& object, const VehicleKind& kind, bool reachesGround)
{
    Bounds box = kind.hull;
    // Only the underside moves, before centre and size are taken: a box from 0.37 to 1.52 m
    // becomes 0.05 to 1.52 m, centred at 0.785.
    if (reachesGround)
        box.min.y = parkedHullBottom;
    auto& hull = object.Add<BoxCollider>();
    hull.centre = box.Centre();
    hull.size = box.Size();
    return hull;
}

void AddPropeller(SceneObject& root, const VehicleKind& kind, bool isTurning)
{
    if (!kind.propeller)
        return;
    SceneObject& propeller = root.AddChild("Propeller", *kind.propeller);
    AddMesh(propeller, Propeller());
    if (!isTurning)
        return;
    auto& turning = propeller.Add<AutoRotate>();
    turning.around = axis::forward;
    turning.speed = propellerSpeed;
}

void AddDriver(SceneObject& root, const VehicleKind& kind)
{
    SceneObject& driver = root.AddChild("Driver", kind.seat);
    driver.SetLocalScale(Vec3(kind.driverScale));
    AddMesh(driver, DriverDeer());
}

// Every wheel place gets a sprung, driven wheel, but only those with a mesh are returned; for the
// balancer that list is empty.
std::vector<Ref<SceneObject>> AddRideWheels(SceneObject& root, const VehicleKind& kind)
{
    std::vector<Ref<SceneObject>> shown;
    for (const WheelPlace& place : kind.wheels) {
        SceneObject& object = root.AddChild("Wheel", place.centre);
        if (place.isShown) {
            AddMesh(object, WheelOf(kind, place));
            shown.emplace_back(object);
        }
        auto& wheel = object.Add<VehicleWheel>();
        wheel.wheel.radius = place.radius;
        // Spring lengths scale with the wheel: a radius of 0.34 m gives 0.238 m at rest and 0.17 m
        // of travel, a scooter's 0.24 m only 0.168 and 0.12.
        wheel.wheel.suspensionRest = place.radius * 0.7f;
        wheel.wheel.travel = place.radius * 0.5f;
        wheel.wheel.stiffness = kind.handling.stiffness;
        wheel.wheel.grip = kind.handling.grip;
        wheel.steers = place.steers;
        wheel.drives = true;

        auto& mark = root.AddChild("Skid Mark").Add<TrailRenderer>();
        mark.lifetime = skidLifetime;
        mark.startWidth = mark.endWidth = place.width;
        mark.startColor = palette::ink.WithAlpha(0.7f);
        mark.endColor = palette::ink.WithAlpha(0.0f);
        mark.isEmitting = false;
        wheel.skidMark = mark;
    }
    return shown;
}

/// The balancer's wheels and body are posed by its own show, whose frames are not the models': each model sits in a
/// frame that cancels the show's rest pose.
void AddBalancerShow(SceneObject& root, const VehicleKind& kind, SceneObject& looks)
{
    auto& show = root.Add<SegwayRide>();
    const Quat yToLeftward = Euler(0, 0, 90); // The show's Y axis is the models' -X: the axle, and the lean.
    SceneObject& frame = root.AddChild("Lean Frame", {}, yToLeftward);
    show.segwayBody = frame.AddChild("Body", {}, Euler(-180, 90, 90));
    looks.SetParent(show.segwayBody.Get());
    // Undoes the turns of both parents together, so that at rest the model stands as it would
    // directly under the root. It has to follow the reparenting, as the rotation is relative to
    // the new parent.
    looks.SetLocalRotation(Inverse(yToLeftward * Euler(-180, 90, 90)));
    // The tire node carries the show's axis and the wheel below it turns back by the same amount,
    // which leaves the mesh's axle along X. The side is told by the sign of x: -0.34 is the left
    // one.
    for (const WheelPlace& place : kind.wheels) {
        SceneObject& tire = root.AddChild(place.centre.x < 0 ? "Tire L" : "Tire R", place.centre, yToLeftward);
        SceneObject& wheel = tire.AddChild("Wheel", {}, Inverse(yToLeftward));
        AddMesh(wheel, WheelOf(kind, place));
        (place.centre.x < 0 ? show.tire_l : show.tire_r) = tire;
    }
}

void AddAttackVolume(SceneObject& root, const VehicleKind& kind, VVehicle& vehicle)
{
    SceneObject& volume = root.AddChild("Attack Volume");
    volume.SetLayer(Layer::PlayerVolume);
    auto& box = volume.Add<BoxCollider>();
    box.centre = kind.hull.Centre();
    box.size = kind.hull.Size() + Vec3(2.0f * attackMargin);
    box.SetTrigger(true);
    auto& attack = volume.Add<VHitColliderSpecial>();
    attack.vAttackType = kind.attack;
    vehicle.vHitColliderSpecial = attack;
}

// The order matters in places: the looks must exist before AddBalancerShow moves them, and the
// wheels before DressForFlight gets them.
void BuildRide(SceneObject& root, const VehicleKind& kind)
{
    if (kind.type == CityVehicleType::AKIRA)
        root.tag = "AKIRA"; // Its engine stays its own, even in the future.
    const Handling& handling = kind.handling;
    auto& body = root.Add<Rigidbody>();
    body.SetMass(handling.mass);
    body.SetDrag(0.05f, 0.8f);
    // Low, or it would roll over in every bend, and amid the wheels, so that each spring bears its share.
    Vec3 middle;
    // The mean of the wheel centres, of which just z is used. The cargo truck's axles at 2.5, -1.2
    // and -2.4 give about -0.37, behind the middle.
    for (const WheelPlace& place : kind.wheels)
        middle += place.centre / float(kind.wheels.size());
    // A small car gets 0.37 + 0.15 = 0.52 m; the cargo truck's 0.65 m is cut to 0.6.
    body.SetCentreOfMass({0, std::min(kind.hull.min.y + 0.15f, highestCentreOfMass), middle.z});
    // A fast ride covers much ground between two physics steps and could otherwise pass through
    // something thin.
    body.SetContinuous(true);
    AddHull(root, kind, false);

    root.Add<RaycastVehicle>();
    auto& kit = root.Add<VehicleController>();
    kit.acceleration = handling.acceleration;
    kit.fullThrottleVelocity = handling.topSpeed;
    kit.maxSteer = handling.maxSteer;
    kit.jumpForce = handling.jumpForce;
    kit.balance = handling.balance;
    kit.animator = root.Add<Animator>();

    auto& controller = root.Add<VVehicleController>();
    SceneObject& looks = root.AddChild("Looks");
    AddMesh(looks.AddChild("Look"), BodyOf(kind));
    controller.meshTransform = looks;
    controller.ridePosition = root.AddChild("Seat", kind.seat);
    // On the -X side, at ground height: for a hull 1.66 m wide, 0.83 + 1.3 = 2.13 m from the
    // middle.
    controller.GetOffPosition = root.AddChild("Get Off", {-(kind.hull.Size().x / 2.0f + getOffSide), 0, 0});
    AddDriver(root, kind);
    AddPropeller(root, kind, true);

    auto& vehicle = root.Add<VVehicle>();
    vehicle.vehicleType = kind.rideType;
    vehicle.vHitBoxTransform = root.AddChild("Hit Box Point", kind.seat + axis::up * 0.8f);
    AddAttackVolume(root, kind, vehicle);

    auto& deformer = root.Add<VVehicleDeformer>();
    deformer.UsePreCalulatedThreading = true;
    deformer.UseRuntimeThreading = true;

    auto& tires = root.Add<VehicleTire>();
    tires.Tires = AddRideWheels(root, kind);
    // The era is asked for just once, as the ride is built. The flight components further down are
    // added whatever the era.
    if (kind.flies && EraManager::CurrentEra() == EraType::Future) {
        std::vector<SceneObject*> shown;
        for (const Ref<SceneObject>& tyre : tires.Tires)
            shown.push_back(tyre.Get());
        DressForFlight(root, kind, shown);
    }
    if (kind.type == CityVehicleType::Other)
        AddBalancerShow(root, kind, looks);
    if (kind.flies) {
        root.Add<VVehicleFly>();
        root.Add<GravityController>().localGravity = physics::gravity; // Which the flight switches off.
    }
    root.Add<CarAudio2>().hitClip = sounds::VehicleKnock();
}

void BuildParked(SceneObject& root, const VehicleKind& kind)
{
    auto& changer = root.Add<VehicleChanger>();
    changer.cityVehicleType = kind.type;
    changer.meshFilter = AddMesh(root.AddChild("Look"), BodyOf(kind));
    AddHull(root, kind, true);
    AddPropeller(root, kind, false);

    SceneObject& wheels = root.AddChild("Wheels");
    // Shown or not makes no difference here: a parked balancer has no show to draw its wheels.
    for (const WheelPlace& place : kind.wheels)
        AddMesh(wheels.AddChild("Wheel", place.centre), WheelOf(kind, place));
    wheels.Add<VehicleTire>();

    SceneObject& trigger = root.AddChild("Ride Trigger");
    trigger.tag = "RideTrigger";
    trigger.SetLayer(Layer::Zone);
    auto& area = trigger.Add<BoxCollider>();
    area.centre = kind.hull.Centre();
    // Wider and longer by 4 m in all but no taller, so a car of 1.66 by 3.4 m gets an area of 5.66
    // by 7.4 m.
    area.size = kind.hull.Size() + Vec3(2.0f * triggerMargin, 0.0f, 2.0f * triggerMargin);
    area.SetTrigger(true);
}

} // namespace

std::string RideTemplatePath(CityVehicleType type)
{
    return "Vehicles/Ride/" + std::string(EnumName(type));
}

std::string ParkedTemplatePath(CityVehicleType type)
{
    return "Vehicles/Parked/" + std::string(EnumName(type));
}

void RegisterVehicleTemplates(Catalog& catalog)
{
    for (const VehicleKind& kind : VehicleKinds()) {
        // The reference stays valid after this loop, as it points into the static table behind
        // VehicleKinds.
        catalog.AddTemplate(RideTemplatePath(kind.type), [&kind](SceneObject& root) { BuildRide(root, kind); });
        catalog.AddTemplate(ParkedTemplatePath(kind.type), [&kind](SceneObject& root) { BuildParked(root, kind); });
    }
    for (CityVehicleType cow : {CityVehicleType::Cow_Milk, CityVehicleType::Cow_VR}) {
        // The loop variable dies with the loop, so here the type is captured by value.
        catalog.AddTemplate(RideTemplatePath(cow), [cow](SceneObject& root) { BuildCowRide(root, cow); });
        catalog.AddTemplate(ParkedTemplatePath(cow), [cow](SceneObject& root) { BuildParkedCow(root, cow); });
    }
}

void AddVehicleManager(Scene& scene)
{
    auto& manager = scene.Add("VehicleManager").Add<VehicleManager>();
    manager.WheelRayMask = Layer::Default | Layer::Scenery | Layer::Ground;
    manager.VehicleCamZs = data::Camera()->RideDistances;
    // An entry's position is its type's number, so one is added for each value, whatever the
    // lookup returns. AKIRA has to stay the last type: one added after it would be left out.
    for (int index = 0; index <= int(CityVehicleType::AKIRA); ++index)
        manager.CityVehicleList.push_back(Resources().FindTemplate(RideTemplatePath(CityVehicleType(index))));
}

} // namespace vorrel

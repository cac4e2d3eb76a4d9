#include "content/vehicles/cow_rides.h"

#include "content/creatures/bestiary.h"
#include "content/models/palette.h"
#include "content/sounds/ride_sounds.h"
#include "content/vehicles/vehicle_models.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constant_scriptable.h"
#include "game/player/combat/vhit_collider_special.h"
#include "game/player/equipment/dragon_fire.h"
#include "game/player/riding/vvehicle.h"
#include "game/vehicles/animals/cow_milk_controller.h"
#include "game/vehicles/ride/vvehicle_controller.h"
#include "game/vehicles/swapping/vehicle_changer.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

constexpr float cowScale = 0.5f; ///< Of the town's giant cow: an ordinary one.
constexpr float backHeight = 1.55f;
constexpr float headsetScale = 2.6f; ///< From an ordinary cow's head to the giant's, whose bones the ride keeps.
const Bounds hull = Bounds::Around({0, 1.0f, 0}, {1.2f, 1.4f, 2.6f});
/// Degrees: the stick pushes the cow along the camera's up, which points ahead only from a view high above it.
constexpr float lookDown = 60.0f;
constexpr float riderScale = 0.7f; ///< The deer on the cow's back, small enough that its hooves stay on it.
constexpr Vec3 riderOnBack{0, backHeight + 0.05f, -0.25f};

/// Goggles with a glowing screen, strapped round the cow's head.
MeshPtr Headset()
{
    static const MeshPtr headset = [] {
        ModelBuilder model;
        model.Use(palette::ink).Box({0, 0, 0}, {0.62f, 0.26f, 0.22f}, 0.05f);
        model.Use({palette::cyan, 1.0f, 1.0f}).Box({0, 0, 0.115f}, {0.5f, 0.16f, 0.02f});
        model.Use(palette::ink).Box({0, 0.02f, -0.25f}, {0.66f, 0.06f, 0.5f});
        return model.Finish();
    }();
    return headset;
}

void AddCow(SceneObject& root, CityVehicleType type)
{
    SceneObject& look = root.AddChild("Cow");
    look.SetLocalScale(Vec3(cowScale));
    const Creature cow = AddRidingCow(look);
    if (type == CityVehicleType::Cow_VR) {
        // The head's bone is in the giant's measure, so the goggles are scaled up to it, over the eyes.
        SceneObject& headset = cow.head->AddChild("Headset", {0, 0.3f, 0.72f});
        headset.SetLocalScale(Vec3(headsetScale));
        headset.Add<MeshRenderer>().mesh = Headset();
    }
}

/// A roast on the bone, as big as a cartoon's: what dragon fire leaves of a cow.
MeshPtr Roast()
{
    static const MeshPtr roast = [] {
        constexpr Color crust = Color::Hex(0x8C4A26);
        constexpr Color seared = Color::Hex(0x5E2E17);
        ModelBuilder model;
        model.Use(crust).Loft({{{0, 0.45f, -0.55f}, {0.2f, 0.18f}},
                               {{0, 0.5f, -0.3f}, {0.5f, 0.42f}},
                               {{0, 0.5f, 0.1f}, {0.58f, 0.48f}, Paint(seared)},
                               {{0, 0.47f, 0.45f}, {0.42f, 0.36f}, Paint(crust)},
                               {{0, 0.44f, 0.62f}, {0.16f, 0.14f}}},
                              {.sides = 10, .smoothing = 2});
        model.Use(palette::cream).Rod({0, 0.45f, 0.55f}, {0, 0.45f, 1.05f}, 0.08f, 0.07f, 8);
        model.Mirrored([&](int) { model.Ellipsoid({0.06f, 0.45f, 1.08f}, Vec3(0.09f), 6); }); // The knuckle.
        return model.Finish();
    }();
    return roast;
}

BoxCollider& AddHull(SceneObject& root)
{
    auto& box = root.Add<BoxCollider>();
    box.centre = hull.Centre();
    box.size = hull.Size();
    return box;
}

ParticleSystem& AddMilk(SceneObject& root)
{
    SceneObject& udder = root.AddChild("Milk", {0, 0.55f, -0.2f});
    auto& milk = udder.Add<ParticleSystem>();
    milk.loops = true;
    milk.settings.rate = 40.0f;
    milk.settings.direction = Normalized(Vec3(0, -0.3f, -1));
    milk.settings.angle = {0.0f, 25.0f};
    milk.settings.speed = {3.0f, 5.0f};
    milk.settings.gravity = 1.0f;
    milk.settings.lifetime = {0.5f, 0.9f};
    milk.settings.size = {0.08f, 0.16f};
    milk.settings.colors = {palette::white, palette::cream};
    return milk;
}

} // namespace

void BuildCowRide(SceneObject& root, CityVehicleType type)
{
    // The push is a force on the whole body: the hull slides on the street, as no leg pushes off it.
    auto& body = root.Add<Rigidbody>();
    body.SetMass(500.0f);
    body.SetDrag(0.8f, 4.0f);
    body.SetFreeAxes(Vec3(1.0f), axis::up);
    AddHull(root).material.friction = 0.02f;
    AddCow(root, type);
    // The player's own body is hidden on a ride, as a vehicle shows its driver.
    SceneObject& rider = root.AddChild("Driver", riderOnBack);
    rider.SetLocalScale(Vec3(riderScale));
    rider.Add<MeshRenderer>().mesh = DriverDeer();

    auto& controller = root.Add<VVehicleController>();
    controller.ridePosition = root.AddChild("Seat", {0, backHeight - 0.5f, -0.2f});
    controller.GetOffPosition = root.AddChild("Get Off", {-1.8f, 0, 0});

    auto& vehicle = root.Add<VVehicle>();
    vehicle.vehicleType = VehicleType::Cow;
    vehicle.cameraTilt = lookDown;
    vehicle.vHitBoxTransform = root.AddChild("Hit Box Point", axis::up * (backHeight + 0.8f));
    SceneObject& volume = root.AddChild("Attack Volume");
    volume.SetLayer(Layer::PlayerVolume);
    auto& box = volume.Add<BoxCollider>();
    box.centre = hull.Centre();
    box.size = hull.Size() + Vec3(0.5f);
    box.SetTrigger(true);
    auto& attack = volume.Add<VHitColliderSpecial>();
    attack.vAttackType = VAttackType::Horse_Tackle;
    vehicle.vHitColliderSpecial = attack;

    auto& pusher = root.Add<CowMilkController>();
    pusher.rig = body;
    pusher.milk = AddMilk(root);
    auto& voice = root.AddChild("Voice");
    auto& source = voice.Add<AudioSource>();
    source.clip = sounds::Moo();
    source.isSpatial = true;
    pusher.randomizer = voice.Add<RandomPitchPlayer>();
}

void BuildParkedCow(SceneObject& root, CityVehicleType type)
{
    AddHull(root);
    AddCow(root, type);
    root.Add<VehicleChanger>().cityVehicleType = type;
    root.tag = "Beef"; // Dragon fire roasts it.
    auto& roasts = root.Add<BeBeef>();
    roasts.cow = root;
    roasts.beef = root.AddChild("Beef");
    roasts.beef->Add<MeshRenderer>().mesh = Roast();
    roasts.beef->SetActive(false);
    SceneObject& trigger = root.AddChild("Ride Trigger");
    trigger.tag = "RideTrigger";
    trigger.SetLayer(Layer::Zone);
    auto& area = trigger.Add<BoxCollider>();
    area.centre = hull.Centre();
    area.size = hull.Size() + Vec3(4.0f, 0.0f, 4.0f);
    area.SetTrigger(true);
}

} // namespace vorrel

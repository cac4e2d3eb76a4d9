/*
 * Builds the rideable animals as templates and places them in the city. RegisterMountTemplates
 * files one builder per row of the kinds table; AddMounts later makes copies from those templates
 * by path, so registration has to come first. BuildMount assembles the shared parts, which are the
 * body, creature, legs, saddle, trigger and ride hooks, then adds what only a raccoon, dragon or
 * zebra has. Mounting and dismounting reach the ride through the Mountable's events. AddMounts
 * finally sorts the placed animals by where they stand and passes them on for their rounds.
 */
#include "content/vehicles/mounts.h"

#include "content/city/city_places.h"
#include "content/creatures/bestiary.h"
#include "content/equipment/wearables.h"
#include "content/vehicles/dragon_cow.h"
#include "content/vehicles/mount_rounds.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/constant_scriptable.h"
#include "game/player/combat/vhit_collider_special.h"
#include "game/player/equipment/fire_breathers.h"
#include "game/player/riding/vvehicle.h"
#include "game/vehicles/animals/raccoon_roll.h"
#include "game/vehicles/animals/zebra_skin.h"
#include "game/vehicles/swapping/vehicle_item_controller.h"
#include "kits/ik/look_at_ik.h"
#include "kits/locomotion/animal_rider.h"

namespace vorrel {
namespace {

constexpr float hipHeight = 1.2f; ///< Of a horse, from the hooves.
constexpr float saddleHeight = 1.45f;
constexpr float mountReach = 2.6f; ///< Metres from the middle within which Mount takes it.

struct MountKind {
    const char* name;
    Creature (*add)(SceneObject&);
    VehicleType type;
};

// AddMounts picks rows by number, 0 for the horse up to 3 for the dragon, so a new kind belongs at
// the end unless those numbers change too.
constexpr MountKind kinds[] = {{"Horse", AddRidingHorse, VehicleType::Horse},
                               {"Zebra", AddRidingZebra, VehicleType::Zebra},
                               {"Raccoon", AddRaccoon, VehicleType::Raccoon},
                               {"Dragon", AddDragon, VehicleType::Dragon}};

constexpr float dragonLeaps = 24.0f;          ///< Times the jump unit: its wings carry it to the roofs.
constexpr Vec3 dragonMouth{0, -0.12f, 0.66f}; ///< On its head bone, whose +Z runs along the snout.
constexpr float dragonMouthDip = 15.0f;       ///< Degrees: the head is sculpted looking a little down.

/// A townsman rides the raccoon in the deer's place, hidden until the change.
void AddHumanRider(SceneObject& root, Mountable& mountable)
{
    auto& roll = root.Add<RaccoonRoll>();
    SceneObject& rider = mountable.Saddle().AddChild("Human Rider");
    SceneObject& body = rider.AddChild("Townsman", {0, -0.7f, 0});
    // RaccoonRoll gets the outer rider object, while the animator comes from the body below it.
    // Only the body is switched off, so the outer object stays active.
    roll.humanTransform = rider;
    roll.humanAnimator = AddTownsman(body).animator;
    body.SetActive(false);
    mountable.mounted.Add(roll, &RaccoonRoll::Mounted);
    mountable.dismounted.Add(roll, &RaccoonRoll::DisMounted);
}

void AddSolidBody(SceneObject& root)
{
    auto& body = root.Add<Rigidbody>();
    body.SetMass(300.0f);
    body.SetFreeAxes(Vec3(1.0f), axis::up); // It turns, but never topples.
    body.SetContinuous(true);
    auto& trunk = root.Add<CapsuleCollider>();
    trunk.along = CapsuleCollider::Axis::Z;
    // The capsule's underside is at 1.3 - 0.4 = 0.9 above the hooves, so on level ground the trunk
    // itself touches nothing and the legs have to hold the animal up.
    trunk.centre = {0, hipHeight + 0.1f, 0};
    trunk.radius = 0.4f;
    trunk.height = 2.0f;
    trunk.material.friction = 0.0f;
}

void AddMountTrigger(SceneObject& root, Mountable& mountable)
{
    SceneObject& trigger = root.AddChild("Mount Trigger");
    trigger.tag = ConstantScriptable::Tag_MountTrigger;
    trigger.SetLayer(Layer::Zone);
    auto& area = trigger.Add<SphereCollider>();
    // The sphere is centred at hip height, so its reach is shorter at the ground: with 2.6 and 1.2
    // it is about 2.3 metres there.
    area.radius = mountReach;
    area.centre = axis::up * hipHeight;
    area.SetTrigger(true);
    trigger.Add<MountTrigger>().mountable = mountable;
}

VVehicle& AddRideHooks(SceneObject& root, Mountable& mountable, VehicleType type)
{
    auto& vehicle = root.Add<VVehicle>();
    vehicle.vehicleType = type;
    vehicle.vHitBoxTransform = root.AddChild("Hit Box Point", axis::up * (saddleHeight + 0.8f));
    SceneObject& volume = root.AddChild("Attack Volume");
    volume.SetLayer(Layer::PlayerVolume);
    auto& box = volume.Add<BoxCollider>();
    // Set forward of the middle: the box runs from -0.6 to 1.8 along the body, 0.8 beyond the
    // front of the trunk's capsule, so it meets things before the trunk does.
    box.centre = {0, hipHeight, 0.6f};
    box.size = {1.0f, 1.6f, 2.4f};
    box.SetTrigger(true);
    auto& attack = volume.Add<VHitColliderSpecial>();
    attack.vAttackType = VAttackType::Horse_Tackle;
    vehicle.vHitColliderSpecial = attack;
    // The rider's mounting leaves the player's state alone, so the ride is set up from here.
    mountable.mounted.Add(vehicle, &VVehicle::RideOn);
    mountable.dismounted.Add(vehicle, &VVehicle::RideOff);
    return vehicle;
}

// The order matters here: the creature gives the animator and bones used further down, the legs
// must exist before the Mountable refers to them, and the trigger and ride hooks both need the
// Mountable.
void BuildMount(SceneObject& root, const MountKind& kind)
{
    AddSolidBody(root);
    const Creature creature = kind.add(root);
    auto& legs = root.Add<AnimalLocomotion>();
    legs.walkSpeed = 2.0f;
    legs.trotSpeed = 7.0f;
    legs.runSpeed = 13.0f;
    legs.turnSpeed = 300.0f;
    // The same height that places the trunk's capsule and the mount trigger; change the constant
    // rather than this line, or they drift apart.
    legs.legs.hipHeight = hipHeight;
    legs.legs.halfStance = 0.6f;

    auto& mountable = root.Add<Mountable>();
    mountable.saddle = root.AddChild("Saddle", {0, saddleHeight, -0.2f});
    mountable.animal = legs;
    mountable.animator = creature.animator;
    mountable.speedParameter = "MoveSpeed";
    mountable.squaresSpeed = true;
    AddMountTrigger(root, mountable);
    VVehicle& vehicle = AddRideHooks(root, mountable, kind.type);

    // Comes after the saddle is assigned, as the townsman is hung from it.
    if (kind.type == VehicleType::Raccoon)
        AddHumanRider(root, mountable);
    if (kind.type == VehicleType::Dragon) {
        legs.jumpHeightMultiplier = dragonLeaps;
        auto& gaze = root.Add<LookAtIk>();
        // The neck is listed before the head, its order down the body. Both bones must be there,
        // as they are dereferenced unchecked.
        gaze.bones = {AdjustedBone(*creature.neck), AdjustedBone(*creature.head)};
        vehicle.lookAt = gaze;
        SceneObject& mouth = creature.head->AddChild("Mouth", dragonMouth, Euler(dragonMouthDip, 0, 0));
        root.Add<VehicleItemController>().vEquipment = equipment::AddFireBreath(mouth);
        MakeDragonCow(root, creature, legs);
    }
    if (kind.type == VehicleType::Zebra) {
        auto& stripes = creature.skin->Object().Add<ZebraSkin>();
        // A new material for each zebra built, held by both ZebraSkin and the renderer: a change
        // to it shows on this animal and leaves the other zebras as they are.
        stripes.mat = std::make_shared<Material>();
        creature.skin->material = stripes.mat;
        vehicle.zebraSkin = stripes;
    }
}

// Registering and finding both go through here, so the two paths can't differ; the horse's is
// "Mounts/Horse".
std::string MountPath(const MountKind& kind)
{
    return std::string("Mounts/") + kind.name;
}

} // namespace

void RegisterMountTemplates(Catalog& catalog)
{
    // The builder keeps a reference to its row and runs after this loop has ended. That works
    // because the table has static storage; a reference to a local copy would dangle.
    for (const MountKind& kind : kinds)
        catalog.AddTemplate(MountPath(kind), [&kind](SceneObject& root) { BuildMount(root, kind); });
}

void AddMounts(Scene& scene)
{
    SceneObject& herd = scene.Add("Mounts");
    const city::Place park = city::place::parkAnimals;
    const Vec2 paddock = city::place::mountPaddock.Centre();
    // The order of the rows carries over to the paddocked list, where the position decides at
    // which point of the round an animal starts.
    const std::pair<const MountKind*, city::Place> places[] = {
        {&kinds[0], park.Offset({-4, 0, 6}, 30)},
        {&kinds[1], park.Offset({4, 0, 8}, -20)},
        {&kinds[0], city::OnBlock(paddock.x - 5, paddock.y, city::east)},
        {&kinds[1], city::OnBlock(paddock.x + 5, paddock.y + 3, city::west)},
        {&kinds[2], park.Offset({0, 0, -6}, 80)},
        {&kinds[2], city::OnBlock(paddock.x, paddock.y - 5, city::north)},
        {&kinds[3], park.Offset({-8, 0, -2}, 120)},
    };
    std::vector<SceneObject*> paddocked;
    SceneObject* parkRaccoon = nullptr;
    SceneObject* parkDragon = nullptr;
    for (const auto& [kind, place] : places) {
        SceneObject& mount =
            Instantiate(Resources().FindTemplate(MountPath(*kind)), {place.position, place.Rotation(), &herd});
        // Position decides first, so any kind inside the paddock joins its round. Outside it, a
        // raccoon or dragon is remembered, one of each, and a later one would replace an earlier.
        // A horse or zebra out there matches no branch and gets no round.
        if (city::place::mountPaddock.Contains(city::OnMap(place.position)))
            paddocked.push_back(&mount);
        else if (kind->type == VehicleType::Raccoon)
            parkRaccoon = &mount;
        else if (kind->type == VehicleType::Dragon)
            parkDragon = &mount;
    }
    // Either pointer may still be null if no such animal stands outside the paddock; its round is
    // then left out.
    AddMountRounds(herd, paddocked, parkRaccoon, parkDragon);
}

} // namespace vorrel

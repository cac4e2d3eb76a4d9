#include "content/residents/fire_accidents.h"

#include "content/city/city_places.h"
#include "content/effects/layers.h"
#include "content/models/palette.h"
#include "content/residents/resident_template.h"
#include "content/residents/town_life.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constant_scriptable.h"
#include "game/player/equipment/grabbable.h"
#include "game/world/fires/fire.h"
#include "game/world/fires/fire_building.h"
#include "game/world/fires/fire_fighter.h"
#include "game/world/fires/fire_manager.h"
#include "game/world/fires/fire_vanisher.h"
#include "game/world/fires/fire_victim.h"
#include "game/world/npc/carried_body.h"
#include "game/world/npc/npc_root.h"
#include "kits/modelling/model_builder.h"
#include "kits/puppet/puppet_limb.h"

namespace vorrel {
namespace {

using namespace palette;

constexpr const char* firePath = "Prefabs/Fire";
constexpr const char* victimPath = "Prefabs/Residents/Trapped Human";
constexpr const char* fighterPath = "Prefabs/Residents/Fire Fighter";

/// In front of a house's door, far enough that the fire grows for about a minute before it reaches the walls.
constexpr Vec3 fireSpot{0.0f, 0.2f, 7.0f};
/// On either side of the fire, which reaches them only as it nears its full size, after more than a minute.
constexpr Vec3 victimSpots[] = {{-3.0f, 0.0f, 4.9f}, {3.0f, 0.0f, 5.0f}};
/// Burning 10 every 3 s, a trapped person lasts a minute and a half: longer than the fire fighter takes to come from
/// the station to the farthest house and put the fire out.
constexpr float trappedLife = 300.0f;
/// m/s: the fire fighter walks briskly with the hose, so that it reaches a fire half a minute to a minute after it
/// breaks out; a player who sets off from the square when the smoke rises gets there first.
constexpr float fighterSpeed = 3.0f;
constexpr int fighterColourway = 2;
constexpr Vec3 fighterPost{63.0f, 0.0f, -41.5f}; ///< On the fire station's forecourt, beside the engine.
constexpr Vec3 hoseAt{0.25f, 1.05f, 0.35f};
constexpr float hoseReach = 14.0f; ///< Metres of wet air in front of the nozzle, within the spraying range.

/// The fire scales its first child a second time: that is the glow at its foot, which spreads over the house faster
/// than the flames grow. The smoke and the flames grow with the fire alone; the smoke is a dark column that shows over
/// the roofs from the next street from the start, so that a player can find the burning house.
void BuildFire(SceneObject& root)
{
    auto& heat = root.Add<SphereCollider>();
    heat.radius = 0.5f;
    heat.SetTrigger(true);
    root.Add<Fire>();

    SceneObject& glow = root.AddChild("Glow");
    effects::AddSystem(glow,
                       {.rate = 8.0f,
                        .maxParticles = 12,
                        .direction = axis::forward,
                        .angle = {0.0f, 90.0f},
                        .radius = {0.0f, 0.03f},
                        .lifetime = {0.6f, 0.9f},
                        .speed = {0.0f, 0.02f},
                        .size = {0.06f, 0.1f},
                        .sizeOverLife = {0.8f, 1.0f, 0.8f},
                        .colors = {orange, red},
                        .colorOverLife = {Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0.0f)},
                        .blending = Blending::Additive},
                       {.loops = true});
    SceneObject& smoke = root.AddChild("Smoke");
    effects::AddSystem(
        smoke,
        {.rate = 7.0f,
         .maxParticles = 60,
         .offset = {0.0f, 0.0f, 1.0f},
         .direction = axis::forward,
         .angle = {0.0f, 8.0f},
         .radius = {0.0f, 0.2f},
         .lifetime = {5.5f, 7.5f},
         .speed = {0.9f, 1.2f},
         .spin = {10.0f, 40.0f},
         .size = {0.7f, 1.1f},
         .sizeOverLife = {0.5f, 1.0f, 1.5f, 1.9f},
         .colors = {slate, ink.Shaded(1.3f), ink.Shaded(1.7f)},
         .colorOverLife = {Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0.7f), Color(1, 1, 1, 0.0f)}},
        {.loops = true});
    SceneObject& flames = root.AddChild("Flames");
    effects::AddSystem(
        flames,
        {.rate = 40.0f,
         .maxParticles = 80,
         .direction = axis::forward,
         .angle = {0.0f, 25.0f},
         .radius = {0.0f, 0.35f},
         .lifetime = {0.5f, 0.9f},
         .speed = {0.8f, 1.5f},
         .spin = {60.0f, 200.0f},
         .size = {0.25f, 0.5f},
         .sizeOverLife = {0.6f, 1.0f, 0.8f, 0.0f},
         .colors = {yellow, orange, red},
         .colorOverLife = {Color(1.2f, 1.1f, 0.8f, 1.0f), Color(1, 1, 1, 1), Color(0.8f, 0.5f, 0.4f, 0.6f)},
         .sprite = Sprite::Star,
         .blending = Blending::Additive},
        {.loops = true});
}

MeshPtr HoseNozzle()
{
    ModelBuilder nozzle;
    nozzle.Use(red).Rod({0, 0, -0.25f}, {0, 0, 0.2f}, 0.05f, 0.04f, 6);
    nozzle.Use(steel).Rod({0, 0, 0.2f}, {0, 0, 0.42f}, 0.035f, 0.02f, 6);
    nozzle.Use(yellow).Rod({0, -0.05f, -0.05f}, {0, -0.16f, -0.08f}, 0.02f, 0.02f, 4);
    return nozzle.Finish();
}

ParticleSettings HoseWater()
{
    return {.rate = 60.0f,
            .maxParticles = 120,
            .direction = axis::forward,
            .angle = {0.0f, 4.0f},
            .lifetime = {0.9f, 1.1f},
            .speed = {13.0f, 15.0f},
            .gravity = 0.35f,
            .size = {0.12f, 0.3f},
            .sizeOverLife = {0.4f, 1.0f, 1.4f},
            .colors = {blue, Lerp(blue, white, 0.5f), white},
            .colorOverLife = {Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0.5f)}};
}

void BuildFireFighter(SceneObject& root)
{
    BuildResident(root, NPCType::Human, {.colourway = fighterColourway, .isStill = true});
    auto& agent = *root.Get<NavMeshAgent>();
    agent.speed = fighterSpeed;
    agent.stoppingDistance = 1.0f;

    SceneObject& hose = root.AddChild("Hose", hoseAt);
    hose.Add<MeshRenderer>().mesh = HoseNozzle();
    SceneObject& jet = hose.AddChild("Water", {0, 0, 0.42f});
    ParticleSystem& water = effects::AddSystem(jet, HoseWater(), {.loops = true, .waitsForPlay = true});
    SceneObject& wet = hose.AddChild("Wet Air", {0, 0, 0.5f + 0.5f * hoseReach});
    auto& volume = wet.Add<BoxCollider>();
    volume.size = {2.5f, 3.0f, hoseReach};
    volume.SetTrigger(true);
    wet.Add<FireVanisher>().stream = water;

    auto& fighter = root.Add<FireFighter>();
    fighter.navMeshAgent = agent;
    fighter.water = water;
    auto& aim = root.Add<LookAtIk>();
    aim.bones = {AdjustedBone(hose)};
    aim.active = false;
    aim.limit = 170.0f;
    fighter.aimIK = aim;
}

void AddFireBuilding(SceneObject& house, FireManager& manager)
{
    auto& building = house.Add<FireBuilding>();
    building.firePosition = house.AddChild("Fire Spot", fireSpot);
    for (const Vec3& spot : victimSpots) {
        SceneObject& person =
            Instantiate(Resources().FindTemplate(victimPath), {house.TransformPoint(spot), house.Rotation()});
        building.victims.emplace_back(*person.Get<FireVictim>());
    }
    manager.fireBuildings.emplace_back(building);
}

} // namespace

void RegisterFireTemplates(Catalog& catalog)
{
    catalog.AddTemplate(firePath, BuildFire);
    catalog.AddTemplate(victimPath, [](SceneObject& root) {
        BuildResident(root, NPCType::Human, {.colourway = int(root.Id()), .isStill = true});
        auto& npc = *root.Get<NPCRoot>();
        npc.life = npc.maxLife = trappedLife;
        root.Add<FireVictim>();
        // The human takes hold of whichever limb its hand meets, to carry the person out of the fire: unlike a
        // passer-by, whom only the saucer's beam may take up. Every limb, the pelvis too, answers to the carried
        // body on the root, so that no hold lets the knocks of the way out hurt.
        npc.GetPuppet()->Pelvis().Object().Get<Grabbable>()->RemoveFromObject();
        for (const Ref<PuppetLimb>& limb : npc.GetPuppet()->limbs)
            limb->Object().tag = ConstantScriptable::Tag_Grabbable;
        root.Add<CarriedBody>();
    });
    catalog.AddTemplate(fighterPath, BuildFireFighter);
}

void AddFireAccidents(Scene& scene, SceneObject& city)
{
    auto& manager = scene.Add("Fire Manager").Add<FireManager>();
    manager.firePrefab = Resources().FindTemplate(firePath);
    if (SceneObject* homes = city.FindChild("Homes")) {
        for (SceneObject* house : homes->Children()) {
            if (house->name == "House")
                AddFireBuilding(*house, manager);
        }
    }
    const city::Place post = city::OnBlock(fighterPost.x, fighterPost.z, city::north);
    manager.fireFighter =
        Instantiate(Resources().FindTemplate(fighterPath), {post.position, post.Rotation()}).Get<FireFighter>();
}

} // namespace vorrel

#include "content/enemies/station_police.h"

#include "content/city/city_places.h"
#include "content/creatures/bestiary.h"
#include "content/effects/layers.h"
#include "content/enemies/armed_police.h"
#include "content/enemies/enemy_body.h"
#include "content/equipment/gun_effects.h"
#include "content/models/palette.h"
#include "content/sounds/police_sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"
#include "game/core/constant_scriptable.h"
#include "game/player/combat/destroy_after.h"
#include "game/player/equipment/collider_assistant.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"
#include "game/world/npc/bullet_impact.h"
#include "game/world/npc/police.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

using namespace palette;

constexpr float bulletMass = 0.05f;    ///< kg
constexpr float muzzleSpeed = 45.0f;   ///< m/s: slow enough to be seen, and for the physics to catch every hit.
constexpr float bulletLifetime = 0.6f; ///< s: some 25 m, well past the 10 m they fire from.
constexpr float pistolScale = 1.3f;
/// m/s, a rabbit's sprint: from the station they reach a deer on the far side of the town within half their minute.
constexpr float chaseSpeed = 8.0f;
constexpr float standOff = 3.0f; ///< m: how near an officer walks up to the deer, and to its post on the way back.
constexpr Vec3 holster{0.16f, 0.05f, 0.22f}; ///< On the chest, where the right paw would hold it.

/// The forecourt between the station's door and the street, and the officers' posts on it, in the door's frame.
constexpr Vec3 forecourtCentre{0, 1.5f, 5.0f};
constexpr Vec3 forecourtSize{14, 3, 10};
constexpr Vec3 posts[] = {{-2.5f, 0, 1.5f}, {2.5f, 0, 1.5f}};

MeshPtr Slug()
{
    ModelBuilder model;
    model.Use({yellow.Shaded(0.8f), 0.8f}).Ellipsoid({}, Vec3(0.06f), 6);
    return model.Finish();
}

/// The bang and the flash at the muzzle stay where the shot was fired; they are seen and heard from across the street.
void AddMuzzleBlast(SceneObject& root)
{
    SceneObject& flash = root.AddChild("Muzzle Flash");
    effects::AddSystem(flash, effects::Flash(Sprite::Burst, yellow, 0.9f, 0.07f));
    effects::AddSystem(flash.AddChild("Glow"), effects::Halo(orange, 1.6f, 0.12f));
    effects::AddSystem(flash.AddChild("Sparks"), effects::Sparks(5, {yellow, white}, 0.8f));
    effects::AddSystem(flash.AddChild("Smoke"), effects::Smoke(2, {paving, steel}, 0.25f, 0.4f));

    auto& bang = root.Add<AudioSource>();
    bang.clip = equipment::GunSound("Pistol");
    bang.isSpatial = true;
    bang.group = ConstantScriptable::Sound_SE;
    bang.playsWhenEnabled = true;
}

/// Round, so that it looks the same whichever way it flies: a glowing slug that draws a line of light behind it.
void BuildPoliceBullet(SceneObject& root)
{
    static const MeshPtr slug = Slug();
    root.Add<MeshRenderer>().mesh = slug;
    root.Add<SphereCollider>().radius = 0.04f;
    auto& body = root.Add<Rigidbody>();
    body.SetMass(bulletMass);
    body.SetContinuous(true);

    ParticleSettings halo = effects::Halo(yellow, 0.5f, bulletLifetime);
    halo.sizeOverLife = {1.0f};
    halo.colorOverLife = {Color::White()};
    halo.isLocal = true;
    SceneObject& glow = root.AddChild("Halo");
    effects::AddSystem(glow, halo);

    ParticleSettings tracer;
    tracer.rate = 900.0f;
    tracer.maxParticles = 150;
    tracer.lifetime = 0.09f;
    tracer.size = 0.2f;
    tracer.sizeOverLife = {1.0f, 0.3f};
    tracer.colors = {yellow};
    tracer.colorOverLife = {Color::White(), Color::White().WithAlpha(0.0f)};
    tracer.sprite = Sprite::Glow;
    tracer.blending = Blending::Additive;
    SceneObject& trail = root.AddChild("Tracer");
    effects::AddSystem(trail, tracer, {.loops = true});
    // It does no harm, so where it strikes has to show that it was a shot.
    root.Add<BulletImpact>().looks = {glow, trail};

    AddMuzzleBlast(root);
    root.Add<DestroyAfter>().seconds = bulletLifetime;
}

void BuildStationOfficer(SceneObject& root)
{
    const Creature rabbit = AddRabbit(root);
    // Its pursuit is its own, below; the body is the enemies': it is solid, and a kick throws it down for a while.
    // Getting up finds the legs through the body's graph, which has nothing else to do.
    EnemyBody body = AddEnemyBody(root, EnemyType::Other, rabbit);
    body.graph.AddState("On Duty");
    auto& agent = *root.Get<NavMeshAgent>();
    agent.speed = chaseSpeed;
    agent.stoppingDistance = standOff;

    auto& whistle = root.Add<AudioSource>();
    whistle.clip = sounds::PoliceWhistle();
    whistle.isSpatial = true;
    whistle.group = ConstantScriptable::Sound_SE;

    auto& officer = root.Add<Police>();
    officer.navMeshAgent = agent;
    officer.audioSource = whistle;
    officer.ragdoll = body.controller.ragdollRig;
    auto& aim = root.Add<LookAtIk>();
    aim.bones = {AdjustedBone(*rabbit.chest), AdjustedBone(*rabbit.neck), AdjustedBone(*rabbit.head)};
    aim.active = false;
    officer.aimIK = aim;
    // One that is kicked where it waits goes after the deer too.
    body.controller.Attacked.Add(officer, [&officer] {
        if (const VorrelManager* player = VorrelManager::Instance(); player && officer.Waiting())
            officer.StartAttacking(player->VHitboxScript->Object());
    });

    SceneObject& pistol = rabbit.chest->AddChild("Pistol", holster);
    pistol.SetLocalScale(Vec3(pistolScale));
    pistol.Add<MeshRenderer>().mesh = PolicePistol().mesh;
    auto& gun = pistol.AddChild("Muzzle", PolicePistol().muzzles.front()).Add<GunFire>();
    gun.bulletEffect = Template("Police Bullet", BuildPoliceBullet);
    gun.bulletSpeed = bulletMass * muzzleSpeed / Clock::stepLength;
    gun.shooter = root;
    officer.guns.emplace_back(gun);
}

} // namespace

void AddStationPolice(Scene& scene)
{
    const city::Place& door = city::place::policeStationDoor;
    SceneObject& watch = scene.Add("Station Police", door.position, door.Rotation());
    std::vector<Ref<Police>> officers;
    for (const Vec3& post : posts)
        officers.emplace_back(Instantiate({"Station Officer", BuildStationOfficer},
                                          {.position = door.Offset(post).position, .parent = &watch})
                                  .Get<Police>());

    SceneObject& forecourt = watch.AddChild("Forecourt", forecourtCentre);
    forecourt.SetLayer(Layer::Zone);
    auto& volume = forecourt.Add<BoxCollider>();
    volume.size = forecourtSize;
    volume.SetTrigger(true);
    forecourt.Add<Collider_Assistant>().OnTrigEnter.Add(watch, [officers](Collider& other) {
        if (other.Object().tag != VHitbox::tag)
            return;
        for (const Ref<Police>& officer : officers) {
            if (officer && officer->Waiting())
                officer->StartAttacking(other.Object());
        }
    });
}

} // namespace vorrel

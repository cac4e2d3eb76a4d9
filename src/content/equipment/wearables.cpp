/*
 * Builds the table of what the deer can wear, together with the functions that assemble the items.
 * An entry pairs a model function, which yields a mesh when asked, with a fit function that adds
 * the equipment component and its child objects, particle systems, colliders or sounds to the item
 * it is given. Filling the table therefore builds no gun mesh; the first request does, and the
 * result is cached by type for the worn gun, its muzzle positions and its pick-up. The table
 * itself is made on first use and then kept, and lookups hand out pointers into it. A ridden
 * animal's fire breath stays outside the table but reuses the breath of the dragon costumes.
 */
#include "content/equipment/wearables.h"

#include "content/creatures/deer.h"
#include "content/effects/layers.h"
#include "content/equipment/gear_models.h"
#include "content/equipment/gear_sounds.h"
#include "content/equipment/gun_models.h"
#include "content/models/palette.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/combat/homing_missile.h"
#include "game/player/combat/vhit_collider_special.h"
#include "game/player/equipment/chain_saw.h"
#include "game/player/equipment/charms.h"
#include "game/player/equipment/collider_assistant.h"
#include "game/player/equipment/dragon_fire.h"
#include "game/player/equipment/fire_breathers.h"
#include "game/player/equipment/jump_boosters.h"
#include "game/player/equipment/plain_guns.h"
#include "game/player/equipment/vequip_boots.h"
#include "game/player/equipment/vequip_fish.h"
#include "game/player/equipment/vequip_flight_unit.h"
#include "game/player/equipment/vequip_juke.h"
#include "game/player/equipment/vequip_rocket_pods.h"

namespace vorrel::equipment {
namespace {

using namespace palette;
using models::GunShape;

/// A gun's model is built once and shared by the worn item and its pick-up.
const models::GunModel& SharedGun(VEquipType type, const GunShape& shape)
{
    // The type alone is the key, so the shape matters only on the first call for that type.
    // Callers must pass the same shape for a type each time. References into a std::map survive
    // later insertions, so the returned model stays valid while other guns are added.
    static std::map<VEquipType, models::GunModel> made;
    auto found = made.find(type);
    // Looking first keeps BuildGun from running on a hit: as an argument of emplace it would be
    // evaluated even when the key was already there.
    if (found == made.end())
        found = made.emplace(type, models::BuildGun(shape)).first;
    return found->second;
}

// Appends one fire point and one shell point per muzzle, so the same index in both lists belongs
// to the same barrel. Because it appends, it may be called more than once for one gun, as
// FitGatling does for its two sides.
void AddBarrels(VEquip_Gun& gun, SceneObject& on, const models::GunModel& model)
{
    for (std::size_t i = 0; i < model.muzzles.size(); ++i) {
        gun.FireFXParent.emplace_back(on.AddChild("Muzzle " + std::to_string(i), model.muzzles[i]));
        // A model may have fewer ejectors than muzzles. With two muzzles and one ejector, barrel 0
        // uses the ejector and barrel 1 drops its shells at its own muzzle, which keeps the two
        // lists equally long.
        const Vec3 ejector = i < model.ejectors.size() ? model.ejectors[i] : model.muzzles[i];
        gun.ShellFXParent.emplace_back(on.AddChild("Ejector " + std::to_string(i), ejector));
    }
}

// Adds the component and its barrel points but no mesh, since the item already shows the model
// when it is fitted. The points come from the same cached model as that mesh, so flashes line up
// with what is drawn. Gun has to derive from VEquip_Gun.
template <class Gun>
Gun& FitGun(SceneObject& item, VEquipType type, const GunShape& shape, GunType gunType, VAttackType attack)
{
    auto& gun = item.Add<Gun>();
    gun.gunType = gunType;
    gun.VAttackType = attack;
    AddBarrels(gun, item, SharedGun(type, shape));
    return gun;
}

// Puts the mesh on a child of its own, so the part can be moved, turned or hidden apart from its
// parent. The renderer comes back so that a caller can set its material or reach the new object
// through Object().
MeshRenderer& AddPart(SceneObject& on, std::string name, const MeshPtr& mesh, const Vec3& at = {},
                      const Quat& turn = {})
{
    auto& renderer = on.AddChild(std::move(name), at, turn).Add<MeshRenderer>();
    renderer.mesh = mesh;
    return renderer;
}

/// Where a gun that stands off the deer is fixed to it, on its mount: down on the spine below it, or in the middle of
/// the head, so that nothing worn seems to float.
Vec3 BracketFoot(Mount mount, const Vec3& at)
{
    constexpr float rump = -0.3f;        ///< The back ends here.
    constexpr float intoTheBack = 0.03f; ///< The post goes in a little, so that no gap shows as the deer bends.
    // Sideways offset is dropped, so the post leans in to the middle line. On the back, z is held
    // at the rump: a gun at z -0.45 gets its foot at -0.3, while one at 0.15 keeps 0.15.
    return mount == Mount::Back ? Vec3(0.0f, -intoTheBack, std::max(at.z, rump)) : Vec3(0.0f, 0.0f, at.z);
}

/// Stands the worn model on a post down to the deer. The pick-up still shows the model alone.
Wearable Bracketed(Wearable wearable)
{
    // This has to come before the model is replaced, because PickUpModel falls back to the worn
    // model and would then show the post too. An item that brings its own pick-up model, such as
    // GAT01, keeps it.
    if (!wearable.shown)
        wearable.shown = wearable.model;
    // The foot is turned from a place on the mount into an offset from the model's origin: the
    // AK47 at (0.15, 0, 0.05) has its foot at (0, -0.03, 0.05), which gives (-0.15, -0.03, 0). The
    // item's turn is not taken into account, so bracketed entries keep a zero turn. The captures
    // copy the old model function before the assignment overwrites it.
    wearable.model = [worn = wearable.model, type = wearable.type,
                      foot = BracketFoot(wearable.mount, wearable.at) - wearable.at] {
        // Every wearable that passes through here shares this one map, since they all use the same
        // lambda, hence the key by type.
        static std::map<VEquipType, MeshPtr> made;
        // Indexing inserts a null pointer for a new type, and null is the sign that the mesh has
        // still to be built.
        MeshPtr& mounted = made[type];
        if (!mounted)
            mounted = models::OnBracket(worn(), foot);
        return mounted;
    };
    return wearable;
}

/// A plain gun: its own model, its row and its attack.
template <class Gun = VEquip_Gun>
Wearable GunWearable(VEquipType type, Mount mount, Vec3 at, GunShape shape, GunType gunType, VAttackType attack)
{
    // Both lambdas hold their own copy of the shape, so the entry outlives the locals of
    // MakeWearables. SharedGun is called inside them, which puts off building the mesh until it is
    // wanted.
    return Bracketed({type,
                      mount,
                      at,
                      {},
                      [type, shape] { return SharedGun(type, shape).mesh; },
                      [=](SceneObject& item, const Deer&) -> VEquipment& {
                          return FitGun<Gun>(item, type, shape, gunType, attack);
                      }});
}

// Meant for effects that an item starts itself. The loops flag separates a flame that lasts as
// long as it is held from a single burst such as a booster jet.
ParticleSystem& AddWaitingSystem(SceneObject& object, ParticleSettings settings, bool loops)
{
    return effects::AddSystem(object, std::move(settings), {.loops = loops, .waitsForPlay = true});
}

ParticleSettings JetFlame(float size)
{
    // Fireball supplies the starting values and the lines below have the last word, so changing an
    // argument here does nothing for a field that is set again.
    ParticleSettings flame = effects::Fireball(0, {white, yellow, orange, slate}, size * 2.0f, 0.35f);
    // With no burst, the flame comes from the rate alone and pours steadily instead of going off
    // at once.
    flame.burst = 0;
    flame.rate = 40.0f;
    flame.direction = axis::down;
    flame.angle = {0.0f, 12.0f};
    flame.speed = {3.0f, 5.0f};
    flame.size = size;
    flame.gravity = 0.0f;
    return flame;
}

// The clip may be null: the chainsaw's source starts without one, while its four clips go to the
// controller.
AudioSource& AddSound(SceneObject& on, const AudioClipPtr& clip, bool loops)
{
    auto& source = on.Add<AudioSource>();
    source.clip = clip;
    source.loops = loops;
    source.group = "SE";
    return source;
}

/// A volume that goes on hurting what it touches, at its attack's interval.
void AddBurningVolume(SceneObject& object, VAttackType attack, float radius, float length)
{
    object.SetLayer(Layer::PlayerVolume);
    auto& capsule = object.Add<CapsuleCollider>();
    capsule.along = CapsuleCollider::Axis::Z;
    capsule.radius = radius;
    capsule.height = length;
    // A capsule is placed by its middle, so it is pushed forward by half its length to start at
    // the object instead of reaching behind it. A length of 3.5 puts the middle at z 1.75.
    capsule.centre = axis::forward * (length / 2.0f);
    // As a trigger it reports what it overlaps without pushing it away.
    capsule.SetTrigger(true);
    object.Add<VHitColliderSpecial>().vAttackType = attack;
}

/// Flames along the breath's +Z while the attack is held, and the volume that burns what they reach.
void AddBreath(VEquip_China& dragon, SceneObject& breath, LayerMask burns)
{
    ParticleSettings fire = effects::Fireball(0, {white, yellow, orange, red}, 2.5f, 0.5f);
    fire.rate = 60.0f;
    fire.direction = axis::forward;
    fire.angle = {0.0f, 14.0f};
    fire.speed = {6.0f, 8.0f};
    fire.size = {0.25f, 0.6f};
    fire.sizeOverLife = {0.4f, 1.0f, 1.4f};
    // The costumes pass an empty mask here, while AddFireBreath names the Default and Ledge layers
    // for its particles.
    fire.collidesWith = burns;
    // AddFireBreath reads this pointer straight after calling this function to retune the flames,
    // so it has to be set here.
    dragon.fire = AddWaitingSystem(breath, fire, true);
    // As a child of the breath, the volume moves and turns with the flames, yet it can be switched
    // on and off without them.
    SceneObject& volume = breath.AddChild("Fire Volume");
    AddBurningVolume(volume, VAttackType::ChinaFire, 0.7f, 3.5f);
    dragon.FireCollider = volume;
}

// Serves both the head and the hip costume, so the caller adds the concrete component and passes
// it in by its base. The mouth is given in the item's own space.
VEquipment& FitDragon(VEquip_China& dragon, SceneObject& item, const Vec3& mouth)
{
    // The jaw's origin lies behind the mouth, where it can turn: a mouth at (0, 0, 0.3) puts it at
    // (0, -0.02, 0.04).
    dragon.jaw = AddPart(item, "Jaw", models::DragonJaw(), mouth + Vec3(0, -0.02f, -0.26f)).Object();
    // Two jaw rotations in degrees, one at rest and one tilted by 35 about X.
    dragon.jawZ1 = {};
    dragon.jawZ2 = {35.0f, 0.0f, 0.0f};
    AddBreath(dragon, item.AddChild("Fire", mouth), {});
    return dragon;
}

// Neither component is handed a reference to the children made below, so whatever needs them has
// to find them through the hierarchy. Keep their names and nesting when changing this.
VEquipment& FitChainsaw(SceneObject& item)
{
    auto& saw = item.Add<VEquip_ChainSaw>();
    auto& controller = item.Add<ChainSaw_Controller>();
    controller.clip_start = sounds::SawStart();
    controller.clip_idle = sounds::SawIdle();
    controller.clip_cut = sounds::SawCut();
    controller.clip_end = sounds::SawStop();

    SceneObject& zone = item.AddChild("hitZone", {0, 0, 0.08f});
    zone.SetLayer(Layer::PlayerVolume);
    auto& blade = zone.Add<CapsuleCollider>();
    blade.along = CapsuleCollider::Axis::Z;
    blade.radius = 0.5f;
    blade.height = 1.4f;
    // Added to the zone's own offset, this puts the middle of the cutting volume at 0.08 + 0.5 =
    // 0.58 ahead of the item.
    blade.centre = axis::forward * 0.5f;
    blade.SetTrigger(true);
    zone.Add<Collider_Assistant>();

    SceneObject& mesh = item.AddChild("Mesh");
    auto& chain = AddPart(mesh, "chain", models::SawChain());
    // The chain gets a material of its own, so that changing it at run time cannot alter anything
    // else that is drawn.
    chain.material = std::make_shared<Material>();
    chain.material->color = Color::White();

    SceneObject& fx = item.AddChild("FX", {0, 0, 0.4f});
    ParticleSettings sparks = effects::Sparks(0, {yellow, orange, white}, 1.5f);
    sparks.rate = 50.0f;
    AddWaitingSystem(fx.AddChild("Spark_Particle"), sparks, true);
    ParticleSettings smoke = effects::Smoke(0, {paving, steel}, 0.4f, 0.8f);
    smoke.rate = 6.0f;
    smoke.size = {0.06f, 0.12f};
    smoke.offset = {0, 0.08f, -0.1f};
    AddWaitingSystem(fx.AddChild("Smoke_Particle"), smoke, true);
    // The source loops but holds no clip yet; the start, idle, cut and end sounds sit in the
    // controller.
    AddSound(fx.AddChild("Audio"), nullptr, true);
    return saw;
}

// The item itself carries only the component. The boots hang from the deer's feet so that they
// follow its steps, which also means that hiding or removing the item does not reach them: the
// list in the component is the way to them.
VEquipment& FitBoots(SceneObject& item, const Deer& deer)
{
    auto& boots = item.Add<VEquip_Boots>();
    for (SceneObject* foot : deer.feet) {
        MeshRenderer& boot = AddPart(*foot, "Boot", models::Boot(), {0, -0.02f, 0});
        // Fitting only prepares the boots; they stay hidden until something switches them on.
        boot.Object().SetActive(false);
        boots.Boots[VSTATE::Normal].emplace_back(boot.Object());
    }
    return boots;
}

VEquipment& FitBoosters(SceneObject& item, const Deer& deer)
{
    constexpr Vec3 overRump{0.0f, 0.0f, -0.23f};
    constexpr Vec3 onHaunch{0.2f, -0.12f, 0.0f};
    auto& boosters = item.Add<VEquip_LA>();
    AddPart(item, "Harness", models::BoosterHarness(), overRump);
    for (int side : {1, -1}) {
        // The product works axis by axis, so the side only flips x: the right booster sits at
        // (0.2, -0.12, -0.23) and the left at (-0.2, -0.12, -0.23).
        SceneObject& booster = AddPart(item, side > 0 ? "Booster R" : "Booster L", models::Booster(),
                                       overRump + onHaunch * Vec3(float(side), 1.0f, 1.0f))
                                   .Object();
        ParticleSystem& jet = AddWaitingSystem(booster.AddChild("Jet", {0, -0.12f, 0}), JetFlame(0.25f), false);
        // Set on the finished system because JetFlame is shared with the jet pack, whose flame
        // loops. Here one jump gives one blast of 0.4 seconds.
        jet.settings.duration = 0.4f;
        (side > 0 ? boosters.Jet_R : boosters.Jet_L) = jet;
    }
    boosters.sfx_exp_boost = AddSound(item, sounds::BoosterBlast(), false);
    // The hook goes on the deer's own animator and not on the item, so the deer must have its
    // animator before the boosters are fitted.
    deer.animator->AddStateHook<DeerJumpBehaviour>("Jump");
    return boosters;
}

VEquipment& FitJetPack(SceneObject& item)
{
    auto& pack = item.Add<VEquip_FlightUnit>();
    SceneObject& nozzles = item.AddChild("Jets", {0, 0.03f, -0.22f});
    pack.jet = AddWaitingSystem(nozzles, JetFlame(0.3f), true);
    // The start sound loops for as long as the boost lasts and the stop sound plays once. Each has
    // a child and a source of its own, so one can begin while the other is still sounding.
    pack.sfx_in_boost = AddSound(item.AddChild("Roar"), sounds::JetStart(), true);
    pack.sfx_end_boost = AddSound(item.AddChild("Sputter"), sounds::JetStop(), false);
    return pack;
}

VEquipment& FitJukebox(SceneObject& item)
{
    auto& jukebox = item.Add<VEquip_Juke>();
    // An empty marker for the place on the deer. The box is a separate child, so it can be moved
    // away and put back without losing that place.
    jukebox.jPosi_Normal = item.AddChild("On The Deer");
    SceneObject& box = item.AddChild("Juke");
    AddPart(box, "Box", models::Jukebox());
    ParticleSettings notes = effects::Scatter(Sprite::Star, 0, {yellow, magenta, cyan}, 0.8f, 0.12f);
    notes.rate = 4.0f;
    notes.offset = {0, 0.35f, 0};
    // Negative gravity lets the notes drift upwards.
    notes.gravity = -0.2f;
    // Added directly and not through AddWaitingSystem, so nothing here makes the notes wait to be
    // started.
    auto& system = box.Add<ParticleSystem>();
    system.settings = notes;
    system.loops = true;
    jukebox.juke = box;
    return jukebox;
}

/// The spit grows from nothing as the fish thrashes, so the volume hurts only while the attack is held.
ControllerPtr FishController()
{
    // Makes one looping clip. Both spit keys hold the same value, so the spit keeps its size
    // through the clip while the body swings from one side to the other. The first and last body
    // keys are equal, which closes the loop without a jump.
    const auto pose = [](float spit, float wobble) {
        AnimationClip clip{.length = 0.4f, .loops = true};
        // The targets must match the names that FitFish gives its child objects; renaming one side
        // alone leaves the clip with nothing to move.
        clip.tracks.push_back({.target = "Spit", .scale = {{{0.0f, Vec3(spit)}, {0.4f, Vec3(spit)}}}});
        clip.tracks.push_back(
            {.target = "Body",
             .rotation = {{{0.0f, Euler(0, -wobble, 0)}, {0.2f, Euler(0, wobble, 0)}, {0.4f, Euler(0, -wobble, 0)}}}});
        return Share(std::move(clip));
    };
    AnimatorState swim{.name = "Swim"};
    // Speed mixes the two poses. At 1 the spit is at 0.01 of its size and the body sways by 4
    // degrees; at 3 the spit is full and the sway is 18. Half way, at 2, that comes to about 0.5
    // and 11 degrees. The small end is not quite zero, which keeps the spit's transform
    // invertible.
    swim.blend = {.parameter = "Speed", .children = {{1.0f, pose(0.01f, 4.0f)}, {3.0f, pose(1.0f, 18.0f)}}};
    return MakeController({swim}, {});
}

VEquipment& FitFish(SceneObject& item)
{
    auto& fish = item.Add<VEquip_Fish>();
    SceneObject& body = item.AddChild("Body");
    AddPart(body, "Fish", models::Fish());
    // Fixed to the item and not to the body, so the snorkel stays still while the fish thrashes.
    fish.snorkel = AddPart(item, "Snorkel", models::Snorkel(), {0.11f, 0.02f, 0.05f}).Object();
    SceneObject& spit = body.AddChild("Spit", {0, 0, 0.22f});
    ParticleSettings water;
    water.rate = 60.0f;
    water.direction = axis::forward;
    water.angle = {0.0f, 8.0f};
    water.speed = {5.0f, 7.0f};
    water.lifetime = 0.35f;
    water.gravity = 0.6f;
    water.size = {0.05f, 0.09f};
    water.sizeOverLife = {1.0f, 0.4f};
    water.colors = {sea, white, glass};
    water.sprite = Sprite::Disc;
    auto& spray = spit.Add<ParticleSystem>();
    spray.settings = water;
    spray.loops = true;
    // The volume hangs under the spit and shrinks with it: at a scale of 0.01 its 2.5 length is
    // only 0.025, too short to reach anything. Moving it out from under the spit would leave it
    // burning all the time.
    SceneObject& volume = spit.AddChild("Spit Volume");
    AddBurningVolume(volume, VAttackType::FishWater, 0.5f, 2.5f);
    // The animator sits above both the body and the spit, so its clips can reach the two of them.
    auto& animator = item.Add<Animator>();
    animator.controller = FishController();
    fish.animator = animator;
    return fish;
}

// The shape is ignored, as the pod has a model of its own. There is no cached gun model to take
// barrels from, so one muzzle is placed by hand and no shell points are added.
VEquipment& FitRocketPods(SceneObject& item, const GunShape&)
{
    auto& pods = item.Add<VEquip_RocketPods>();
    pods.gunType = GunType::Rocketpods;
    pods.VAttackType = VAttackType::Rocketpods;
    pods.FireFXParent.emplace_back(item.AddChild("Muzzle", {0, 0, 0.16f}));
    for (int i = 0; i < 4; ++i) {
        // The remainder spreads the tubes across the pod: 0, 1 and 2 give x of -0.06, 0 and 0.06,
        // and tube 3 comes round to -0.06 again.
        SceneObject& tube = item.AddChild("Missile " + std::to_string(i), {0.06f * float(i % 3 - 1), 0.03f, 0.16f});
        ParticleSettings rocket;
        // Adding 0.6 of up to forward sends the rockets off at about 31 degrees above level.
        rocket.direction = axis::forward + axis::up * 0.6f;
        rocket.angle = {0.0f, 10.0f};
        rocket.speed = 12.0f;
        rocket.lifetime = 4.0f;
        rocket.size = 0.35f;
        rocket.sprite = Sprite::Glow;
        rocket.colors = {orange, yellow};
        rocket.blending = Blending::Additive;
        rocket.maxParticles = 4;
        AddWaitingSystem(tube, rocket, false);
        // The missile shares its object with the particle system just added, and the list keeps
        // the tubes in order.
        pods.Missiles.emplace_back(tube.Add<HomingMissile>());
    }
    return pods;
}

// Does by hand what FitGun does, because this gun shows its mesh twice, once on each side. The
// worn model function gives an empty mesh for the same reason.
VEquipment& FitGatling(SceneObject& item, const GunShape& shape)
{
    auto& gun = item.Add<VEquip_GAT01>();
    gun.gunType = GunType::GAT01;
    gun.VAttackType = VAttackType::GAT01;
    const models::GunModel& model = SharedGun(VEquipType::GAT01, shape);
    for (int side : {1, -1}) {
        SceneObject& barrels =
            AddPart(item, side > 0 ? "Barrel R" : "Barrel L", model.mesh, {0.06f * float(side), 0, 0}).Object();
        // The muzzles become children of their own barrel part and so move with it. The right side
        // goes first, so its points come before the left side's in the gun's lists.
        AddBarrels(gun, barrels, model);
        (side > 0 ? gun.Barrel_R : gun.Barrel_L) = barrels;
    }
    return gun;
}

VEquipment& FitLightningGun(SceneObject& item, const GunShape& shape)
{
    auto& gun = FitGun<VEquip_FT01>(item, VEquipType::FT01, shape, GunType::FT01, VAttackType::FT01);
    // The bolt starts from the first muzzle alone, although the shape has three barrels. The model
    // must have at least one muzzle.
    const Vec3 muzzle = SharedGun(VEquipType::FT01, shape).muzzles.front();
    SceneObject& spark = item.AddChild("Lightning", muzzle);
    ParticleSettings crackle = effects::Bolts(0, {cyan, white}, 0.6f);
    crackle.rate = 30.0f;
    auto& arc = spark.Add<ParticleSystem>();
    arc.settings = crackle;
    arc.loops = true;
    gun.lightning = spark;
    // A fixed mark 12 metres ahead of the muzzle. The end object below starts at the same point
    // but is separate, so it can be moved to a target while the mark still tells where it belongs.
    gun.EndOriginalPosition = item.AddChild("Bolt Reach", muzzle + axis::forward * 12.0f);
    SceneObject& end = item.AddChild("Bolt End", muzzle + axis::forward * 12.0f);
    ParticleSettings strike = effects::Bolts(0, {cyan, white, yellow}, 2.0f);
    strike.rate = 40.0f;
    auto& strikes = end.Add<ParticleSystem>();
    strikes.settings = strike;
    strikes.loops = true;
    end.SetLayer(Layer::PlayerVolume);
    // The harm is done in a ball round the far end of the bolt, not along its length, so it goes
    // wherever the end is moved.
    auto& reach = end.Add<SphereCollider>();
    reach.radius = 1.2f;
    reach.SetTrigger(true);
    end.Add<VHitColliderSpecial>().vAttackType = VAttackType::FT01;
    gun.lightningEnd = end;
    return gun;
}

VEquipment& FitEnergyGun(SceneObject& item, const GunShape& shape, const Deer& deer)
{
    auto& gun = FitGun<VEquip_EG01>(item, VEquipType::EG01, shape, GunType::EG01, VAttackType::EG01);
    // The pack hangs on the deer's chest and not on the item, so the gun is given a reference to
    // it and it starts hidden. The deer must have its chest object by now.
    MeshRenderer& pack = AddPart(*deer.chest, "Energy Pack", models::BatteryPack(), {0, 0.26f, -0.35f});
    pack.Object().SetActive(false);
    gun.spineEG = pack.Object();
    return gun;
}

template <class Charm>
Wearable CharmWearable(VEquipType type, Vec3 at, MeshPtr (*model)())
{
    // A charm needs nothing but its component and a model. It does not go through Bracketed, so it
    // has no post.
    return {type, Mount::Head, at,
            {},   model,       [](SceneObject& item, const Deer&) -> VEquipment& { return item.Add<Charm>(); }};
}

// The shapes are locals that the entries copy into their lambdas, so nothing in the finished list
// refers back to this function.
std::vector<Wearable> MakeWearables()
{
    // Designated initialisers must follow the order in which GunShape declares its fields, and
    // whatever is left out keeps its default.
    const GunShape pistol{.length = 0.26f, .height = 0.06f, .body = steel, .metal = ink, .trim = ink};
    const GunShape revolver{.length = 0.3f, .height = 0.06f, .body = steel, .metal = slate, .trim = wood, .drum = true};
    const GunShape smg{.length = 0.34f, .height = 0.065f, .body = ink, .metal = steel, .trim = ink, .magazine = true};
    const GunShape smg2{
        .length = 0.36f, .height = 0.06f, .body = slate, .metal = ink, .trim = ink, .stock = true, .magazine = true};
    const GunShape raygun{
        .length = 0.26f, .height = 0.07f, .barrelRadius = 0.02f, .body = white, .metal = cyan, .trim = ink};
    const GunShape carrotLauncher{
        .length = 0.34f, .height = 0.08f, .body = pink, .metal = white, .trim = orange, .tube = true};
    const GunShape tesla{.length = 0.3f,
                         .height = 0.07f,
                         .barrels = 3,
                         .barrelRadius = 0.008f,
                         .barrelSpacing = 0.02f,
                         .body = yellow,
                         .metal = steel,
                         .trim = ink,
                         .rotary = true};
    const GunShape energy{.length = 0.34f,
                          .height = 0.07f,
                          .barrelRadius = 0.02f,
                          .body = indigo,
                          .metal = cyan,
                          .trim = ink,
                          .scope = true};
    const GunShape grenadeLauncher{
        .length = 0.4f, .height = 0.08f, .body = leaf.Shaded(0.6f), .metal = ink, .trim = wood, .tube = true};
    const GunShape rifle{
        .length = 0.7f, .height = 0.075f, .body = wood, .metal = ink, .trim = wood, .stock = true, .magazine = true};
    const GunShape minigun{.length = 0.7f,
                           .height = 0.09f,
                           .barrels = 6,
                           .barrelRadius = 0.012f,
                           .barrelSpacing = 0.035f,
                           .body = ink,
                           .metal = steel,
                           .trim = ink,
                           .rotary = true};
    const GunShape shotgun{.length = 0.75f,
                           .height = 0.07f,
                           .barrels = 2,
                           .barrelRadius = 0.016f,
                           .barrelSpacing = 0.034f,
                           .body = wood,
                           .metal = ink,
                           .trim = wood,
                           .stock = true};
    const GunShape rocketLauncher{
        .length = 0.85f, .height = 0.1f, .body = leaf.Shaded(0.5f), .metal = ink, .trim = ink, .tube = true};
    const GunShape shellLauncher{
        .length = 0.5f, .height = 0.09f, .body = slate, .metal = ink, .trim = ink, .drum = true, .tube = true};
    const GunShape gatling{.length = 0.6f,
                           .height = 0.06f,
                           .barrels = 4,
                           .barrelRadius = 0.01f,
                           .barrelSpacing = 0.025f,
                           .body = steel,
                           .metal = ink,
                           .trim = ink,
                           .rotary = true};
    const GunShape pumpGun{.length = 0.62f,
                           .height = 0.075f,
                           .barrelRadius = 0.022f,
                           .body = red,
                           .metal = ink,
                           .trim = ink,
                           .stock = true};
    const GunShape marksman{.length = 0.9f,
                            .height = 0.07f,
                            .body = slate,
                            .metal = ink,
                            .trim = ink,
                            .stock = true,
                            .magazine = true,
                            .scope = true};
    const GunShape machineGun{.length = 0.78f,
                              .height = 0.08f,
                              .barrelRadius = 0.016f,
                              .body = ink,
                              .metal = steel,
                              .trim = ink,
                              .stock = true,
                              .drum = true};

    using T = VEquipType;
    // An entry gives type, mount, place, turn, worn model, fit and, optionally, the pick-up model.
    // Items made wholly of parts return an empty mesh as their worn model, so they need that last
    // field for their pick-up to show something. The wearable type is not tied to the gun type:
    // MiniGun and LMG01 share one gun type and attack, as do Rpg and GLA01. Keep each wearable
    // type to one entry, since FindWearable stops at the first match.
    std::vector<Wearable> list{
        GunWearable<VEquip_DesertEagle>(T::DesertEagle, Mount::Head, {0.17f, 0.0f, 0.05f}, pistol, GunType::DesertEagle,
                                        VAttackType::DesertEagle),
        GunWearable(T::Revolver, Mount::Head, {-0.17f, 0.0f, 0.05f}, revolver, GunType::Revolver,
                    VAttackType::Revolver),
        GunWearable(T::SubMachineGun, Mount::Head, {0.15f, 0.13f, 0.0f}, smg, GunType::SubMachineGun,
                    VAttackType::SubMachineGun),
        GunWearable(T::SMG02, Mount::Head, {-0.15f, 0.13f, 0.0f}, smg2, GunType::SMG02, VAttackType::SMG02),
        GunWearable(T::P01, Mount::Head, {0.2f, -0.09f, 0.05f}, raygun, GunType::P01, VAttackType::P01),
        GunWearable(T::RabbitGun, Mount::Head, {-0.2f, -0.09f, 0.05f}, carrotLauncher, GunType::RabbitGun,
                    VAttackType::RabbitGun),
        {T::FT01,
         Mount::Head,
         {0.0f, 0.2f, 0.0f},
         {},
         [=] { return SharedGun(T::FT01, tesla).mesh; },
         [=](SceneObject& item, const Deer&) -> VEquipment& { return FitLightningGun(item, tesla); }},
        Bracketed(
            {T::EG01,
             Mount::Head,
             {0.0f, 0.29f, 0.06f},
             {},
             [=] { return SharedGun(T::EG01, energy).mesh; },
             [=](SceneObject& item, const Deer& deer) -> VEquipment& { return FitEnergyGun(item, energy, deer); }}),
        GunWearable(T::Grenade, Mount::Back, {0.27f, -0.1f, -0.12f}, grenadeLauncher, GunType::Grenade,
                    VAttackType::Grenade),
        GunWearable<VEquip_AK47>(T::AK47, Mount::Back, {0.15f, 0.0f, 0.05f}, rifle, GunType::AK47, VAttackType::AK47),
        GunWearable<VEquip_MiniGun>(T::MiniGun, Mount::Back, {0.0f, 0.1f, -0.1f}, minigun, GunType::LMG01,
                                    VAttackType::LMG01),
        GunWearable<VEquip_Remington>(T::Remington, Mount::Back, {-0.15f, 0.0f, 0.05f}, shotgun, GunType::SG01,
                                      VAttackType::SG01),
        GunWearable<VEquip_Rpg>(T::Rpg, Mount::Back, {0.16f, 0.12f, -0.35f}, rocketLauncher, GunType::GLA01,
                                VAttackType::GLA01),
        Bracketed({T::RocketPods,
                   Mount::Back,
                   {-0.17f, 0.12f, -0.35f},
                   {},
                   models::RocketPod,
                   [](SceneObject& item, const Deer&) -> VEquipment& { return FitRocketPods(item, {}); }}),
        GunWearable<VEquip_GLA01>(T::GLA01, Mount::Back, {-0.27f, -0.1f, -0.12f}, shellLauncher, GunType::GLA01,
                                  VAttackType::GLA01),
        Bracketed({T::GAT01,
                   Mount::Back,
                   {0.28f, 0.05f, -0.45f},
                   {},
                   [=] { return MeshPtr(); },
                   [=](SceneObject& item, const Deer&) -> VEquipment& { return FitGatling(item, gatling); },
                   [=] { return SharedGun(T::GAT01, gatling).mesh; }}),
        GunWearable<VEquip_SG01>(T::SG01, Mount::Back, {-0.28f, 0.05f, -0.45f}, pumpGun, GunType::SG01,
                                 VAttackType::SG01),
        GunWearable(T::DMR01, Mount::Back, {0.0f, 0.2f, 0.15f}, marksman, GunType::DMR01, VAttackType::DMR01),
        GunWearable(T::LMG01, Mount::Back, {0.0f, 0.22f, -0.4f}, machineGun, GunType::LMG01, VAttackType::LMG01),
        {T::ChinaHead,
         Mount::Head,
         {0.0f, -0.02f, -0.02f},
         {},
         models::DragonMask,
         [](SceneObject& item, const Deer&) -> VEquipment& {
             return FitDragon(item.Add<VEquip_China_Head>(), item, {0, 0.0f, 0.3f});
         }},
        {T::ChinaHip,
         Mount::Back,
         {0.0f, -0.05f, -0.62f},
         {0.0f, 180.0f, 0.0f},
         models::DragonMask,
         [](SceneObject& item, const Deer&) -> VEquipment& {
             // The mouth is the same as on the head, because the entry's half turn about Y already
             // points the item's +Z backwards. The mouth thus lands at -0.62 - 0.3 = -0.92 on the
             // mount.
             return FitDragon(item.Add<VEquip_China_Hip>(), item, {0, 0.0f, 0.3f});
         }},
        {T::Chainsaw,
         Mount::Head,
         {0.0f, -0.1f, 0.2f},
         {},
         models::Chainsaw,
         [](SceneObject& item, const Deer&) -> VEquipment& { return FitChainsaw(item); }},
        {T::Boots,
         Mount::Back,
         {},
         {},
         [] { return MeshPtr(); },
         [](SceneObject& item, const Deer& deer) -> VEquipment& { return FitBoots(item, deer); },
         models::Boot},
        {T::LA,
         Mount::Back,
         {},
         {},
         [] { return MeshPtr(); },
         [](SceneObject& item, const Deer& deer) -> VEquipment& { return FitBoosters(item, deer); },
         models::Booster},
        {T::FlightUnit,
         Mount::Back,
         {0.0f, 0.035f, -0.08f}, // Resting on the back.
         {},
         models::JetPack,
         [](SceneObject& item, const Deer&) -> VEquipment& { return FitJetPack(item); }},
        {T::Juke,
         Mount::Back,
         {0.0f, 0.0f, -0.28f},
         {},
         [] { return MeshPtr(); },
         [](SceneObject& item, const Deer&) -> VEquipment& { return FitJukebox(item); },
         models::Jukebox},
        {T::Fish,
         Mount::Head,
         {0.0f, 0.17f, -0.02f},
         {},
         [] { return MeshPtr(); },
         [](SceneObject& item, const Deer&) -> VEquipment& { return FitFish(item); },
         models::Fish},
        CharmWearable<VEquip_MaxPower>(T::MaxPower, {0.0f, 0.08f, 0.17f}, models::PowerBadge),
        CharmWearable<VEquip_NoDamage>(T::NoDamage, {0.0f, 0.32f, -0.3f}, models::ShieldBadge),
    };
    return list;
}

} // namespace

VEquip_China& AddFireBreath(SceneObject& mouth)
{
    SceneObject& breath = mouth.AddChild("Fire Breath");
    auto& dragon = breath.Add<VEquip_China>();
    dragon.IsEquipped = true; // It is the animal's own, never taken off.
    // Has to run before the lines below, which follow the flame pointer that it sets.
    AddBreath(dragon, breath, Layer::Default | Layer::Ledge);
    // A real dragon's flames go further than a costume's: some five metres.
    ParticleSettings& flames = dragon.fire->settings;
    // Without drag these ranges would carry a flame between 10 x 0.5 = 5 and 13 x 0.7 = 9.1
    // metres; the drag shortens that. Only the particles change here: the burning volume keeps the
    // length that AddBreath gave it.
    flames.speed = {10.0f, 13.0f};
    flames.drag = 1.5f;
    flames.lifetime = {0.5f, 0.7f};
    flames.gravity = 0.0f; // Low enough to reach a cow.
    // Placed on the object that holds the particle system, beside the flames it works with.
    dragon.fire->Object().Add<DragonFire>();
    return dragon;
}

const std::vector<Wearable>& Wearables()
{
    // Built once, on the first call, and never changed afterwards, so references and pointers to
    // its entries stay good for the rest of the program.
    static const std::vector<Wearable> list = MakeWearables();
    return list;
}

// Walks the list in order and gives null for a type that has no entry, so callers have to check.
// The pointer leads into the shared table and must not be deleted.
const Wearable* FindWearable(VEquipType type)
{
    for (const Wearable& wearable : Wearables()) {
        if (wearable.type == type)
            return &wearable;
    }
    return nullptr;
}

} // namespace vorrel::equipment

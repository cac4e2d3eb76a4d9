/*
 * Assembles the human player under the root and connects it to the hub and its scripts. The
 * creature comes first, since the climbing bones, the hands and the animator are taken from it;
 * body, step volumes and abilities follow, and the sprint effects come last because they need the
 * `Talvex` component. The hub must already have its `SpeedEffectScript` and `VHitboxScript`, and
 * its object a `VMesh`.
 */
#include "content/player/human/human_form.h"

#include "content/creatures/human.h"
#include "content/creatures/human/human_animation.h"
#include "content/player/human/human_look.h"
#include "content/models/palette.h"
#include "content/player/player_particles.h"
#include "content/sounds/player_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "game/audio/sound_manager.h"
#include "game/player/attack/attack_force.h"
#include "game/player/camera/speed_effect.h"
#include "engine/physics/rigidbody.h"
#include "game/player/human/animator_manager.h"
#include "game/player/human/climb_ik.h"
#include "game/player/human/climb_ladder_ability.h"
#include "game/player/human/climbing_ability.h"
#include "game/player/human/drop_to_climb_ability.h"
#include "game/player/human/step_up.h"
#include "game/player/human/lower_climb_ability.h"
#include "game/player/human/step_up_ability.h"
#include "game/player/human/fall_ability.h"
#include "game/player/human/jump_ability.h"
#include "game/player/human/locomotion.h"
#include "game/player/human/roll_ability.h"
#include "game/player/human/tp_player_input.h"
#include "game/player/human/vhuman.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vmesh.h"
#include "kits/ik/look_at_ik.h"

namespace vorrel::player {
namespace {

using namespace TalvexController;
using namespace TalvexController::ClimbingSystem;

constexpr float height = 1.72f;
constexpr float radius = 0.28f;
constexpr float middle = 0.9f; ///< Where enemies aim, above the feet.

/// What the human stands on and climbs.
constexpr LayerMask walkable = Layer::Default | Layer::Scenery | Layer::Ground | Layer::Ledge | Layer::Ladder;

Rigidbody& AddSolidBody(SceneObject& body, CapsuleCollider*& capsule)
{
    body.SetLayer(Layer::PlayerBody); // It meets neither the deer nor the deer's ragdoll.
    body.tag = "Player";
    auto& rigidbody = body.Add<Rigidbody>();
    rigidbody.SetMass(55.0f);
    rigidbody.SetContinuous(true);
    // The body starts out kinematic and its capsule disabled, so physics neither moves it nor lets
    // anything collide with it until both are switched over.
    rigidbody.SetKinematic(true);
    rigidbody.SetDrag(1.6f, 0.0f); // With the jump's 20 m/s, a leap of about four metres.
    capsule = &body.Add<CapsuleCollider>();
    capsule->radius = radius;
    capsule->height = height;
    // The capsule is centred half its height up, so it spans 0 to 1.72 and the body's origin lies
    // at the feet.
    capsule->centre = axis::up * (height / 2.0f);
    capsule->material.friction = 0.0f;
    capsule->SetEnabled(false);
    return rigidbody;
}

// Looks up each limb's three bones by name in the finished skeleton, so `AddHuman` must have run
// and every name must exist. Hands and feet are filled in the order of the anatomy's limbs.
void AddClimbIk(SceneObject& body)
{
    auto& ik = body.Add<ClimbIK>();
    for (int index = 0; index < limbCount; ++index) {
        const CreatureLimb limb(HumanAnatomy(), index);
        ClimbIK::Limb bones{*body.FindChild(limb.upper), *body.FindChild(limb.lower), *body.FindChild(limb.end)};
        (limb.isArm ? ik.hands : ik.feet).push_back(bones);
    }
    ik.m_FeetLayers = walkable;
    ik.hips = body.FindChild(bone::pelvis);
}

// Adds the controller with its input and abilities, then links them. The body needs a parent,
// because the look target is placed beside it. `walkable` serves both as the ground here and as
// the surface for the feet in `AddClimbIk`.
void AddAbilities(SceneObject& body)
{
    body.Add<AnimatorManager>();
    body.Add<tpPlayerInput>();
    auto& engine = body.Add<Talvex>();
    engine.m_GroundMask = walkable;
    engine.m_GravityMultiplier = 3.0f;

    auto& walking = body.Add<Locomotion>();
    auto& jump = body.Add<JumpAbility>();
    jump.jumpPower = 20.0f;
    jump.force = 20000.0f; // Steering of about 6 m/s² for the human's weight.
    auto& fall = body.Add<FallAbility>();
    auto& roll = body.Add<RollAbility>();
    auto& ladder = body.Add<ClimbLadderAbility>();
    // Ladders and ledges have layers of their own, which is how the ladder ability and the three
    // ledge abilities below tell their surfaces apart.
    ladder.m_LadderMask = Layer::Ladder;
    auto& lookAt = body.Add<LookAtIk>();
    lookAt.bones = {*body.FindChild(bone::neck), *body.FindChild(bone::head)};
    lookAt.target = body.Parent()->AddChild("Human Look Target"); // Beside the body: it is put in place each frame.
    lookAt.active = false;
    ladder.lookAt = lookAt;
    auto& climbing = body.Add<ClimbingAbility>();
    climbing.m_ClimbableMask = Layer::Ledge;
    auto& stepUp = body.Add<StepUpAbility>();
    stepUp.m_ClimbableMask = Layer::Ledge;
    auto& lowerClimb = body.Add<LowerClimbAbility>();
    lowerClimb.m_ClimbableMask = Layer::Ledge;
    auto& drop = body.Add<DropToClimbAbility>();

    // The lists come after all the abilities have been added, because they refer to the components
    // themselves.
    jump.IgnoreAbilities = {walking, roll};
    fall.IgnoreAbilities = {walking};
    roll.IgnoreAbilities = {walking};
    ladder.IgnoreAbilities = {walking, jump, fall};
    climbing.IgnoreAbilities = {jump, fall};
    stepUp.IgnoreAbilities = {walking};
    lowerClimb.IgnoreAbilities = {walking, jump, fall};
    drop.IgnoreAbilities = {walking};
}

/// Trails from the hands, drums, dust at the heels and a shove for whatever is in the way, while the human sprints.
void AddSprint(VorrelManager& hub, SceneObject& body, const Creature& human)
{
    SpeedEffect& speed = *hub.SpeedEffectScript;
    speed.humanTalvex = *body.Get<Talvex>();
    // The first hand feeds the left trail and the other one the right, so the creature must list
    // its left hand first.
    for (std::size_t side = 0; side < human.hands.size(); ++side) {
        auto& trail = human.hands[side]->AddChild("Trail").Add<TrailRenderer>();
        trail.startWidth = 0.08f;
        trail.lifetime = 0.25f;
        trail.startColor = palette::white.WithAlpha(0.7f);
        trail.spacing = 0.08f;
        (side == 0 ? speed.trail_L : speed.trail_R) = trail;
    }
    // The drum is only prepared here: the clip, the mixer group and the source are handed to
    // `SpeedEffect`, and nothing starts it in this function.
    auto& drum = body.Add<AudioSource>();
    drum.clip = sounds::SprintDrumLoop();
    drum.group = SoundManager::audioMixer_SE;
    speed.drum_Call = drum;
    speed.humanRocket = AddHoofDust(body.AddChild("Sprint Dust"));

    // With a radius of 0.6 around a point 0.5 ahead and 0.9 up, the shove reaches from 0.1 behind
    // the body's axis to 1.1 in front, and from 0.3 to 1.5 above the ground.
    SceneObject& shove = body.AddChild("Sprint Shove", {0.0f, middle, 0.5f});
    shove.SetLayer(Layer::PlayerVolume);
    auto& sphere = shove.Add<SphereCollider>();
    sphere.radius = 0.6f;
    sphere.SetTrigger(true);
    auto& push = shove.Add<AttackForce>();
    push._forcePower = 700.0f;
    push._forceHeight = 0.5f;
    push._torquePower = 400.0f;
    speed.attackBox = shove;
}

/// A low volume before the feet that finds steps, under one that finds walls.
void AddStepVolumes(SceneObject& body)
{
    // Makes a trigger box that spans exactly `bottom` to `top`: the object sits at the lower edge
    // and the box is centred half its height above. It is about 0.45 wide against the capsule's
    // 0.56, so a wall brushed with the shoulder is not taken for a step. In depth it runs from
    // about 0.26 to 0.51, beginning just inside the capsule's front at 0.28.
    const auto volume = [&](const char* name, float bottom, float top) -> SceneObject& {
        SceneObject& object = body.AddChild(name, {0.0f, bottom, radius + 0.1f});
        object.SetLayer(Layer::Debris); // It meets what stands and lies about, and nothing that watches the player.
        auto& box = object.Add<BoxCollider>();
        box.size = {radius * 1.6f, top - bottom, 0.25f};
        box.centre = axis::up * ((top - bottom) / 2.0f);
        box.SetTrigger(true);
        return object;
    };
    // Starting 0.04 up keeps the volume off the level ground under the feet.
    auto& step = volume("Step Up", 0.04f, 0.25f).Add<StepUp>();
    step.layerMask = walkable;
    step.up = 0.22f; // Onto a kerb or a stair, and no higher.
    // The blocker covers 0.45 to 1.0, so a kerb stays below it while a wall reaches into both
    // volumes.
    step.stepUpChild = volume("Step Up Blocker", 0.45f, 1.0f).Add<StepUpChild>();
}

} // namespace

void AddHumanForm(VorrelManager& hub, SceneObject& root)
{
    SceneObject& body = root.AddChild("Human");
    const Creature human = AddHuman(body);
    // `AddSolidBody` fills this in; it must have run before `vhuman.body` takes the capsule below.
    CapsuleCollider* capsule = nullptr;
    Rigidbody& rigidbody = AddSolidBody(body, capsule);
    human.animator->AddStateHook<VHumanBehaviour>(humanRestState);
    AddClimbIk(body);
    AddStepVolumes(body);
    AddAbilities(body);

    auto& vhuman = body.Add<VHuman>();
    vhuman.Animator = human.animator;
    vhuman.Rigidbody = rigidbody;
    vhuman.body = *capsule;
    hub.VHumanScript = vhuman;
    hub.Animator_Human = human.animator;
    // The point is a child of the body, so it moves with the human and stays 0.9 above the feet.
    hub.VHitboxScript->HitboxPoint_Human = body.AddChild("Hit Box Point", axis::up * middle);
    auto& look = AddHumanLook(human, false);
    look.startingLook = FirstLook();
    look.wearsSavedLook = true;
    vhuman.look = human.model->FindChild("Look");
    hub.Object().Get<VMesh>()->HumanSMRSet = {human.skin};
    // This has to follow `AddAbilities`, which adds the `Talvex` that the speed effect is given.
    AddSprint(hub, body, human);
}

} // namespace vorrel::player

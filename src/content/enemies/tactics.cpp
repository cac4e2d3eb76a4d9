/*
 * Adds ready-made groups of states to an enemy's graph, along with the volumes, warnings and
 * particles that they switch on and off. An attack runs through three states: its own name, where
 * it aims, then " Set", where it holds still, then " Go", where it hurts. Its timing and size come
 * from the data row of that name, and the warning on the ground is sized from the same numbers as
 * the hurting volume. Chases write the player into `body.player`, which retreats read, so a chase
 * has to run before a retreat.
 */
#include "content/enemies/tactics.h"

#include "content/data/data_assets.h"
#include "content/enemies/attack_particles.h"
#include "content/enemies/warning_signs.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "game/player/combat/fighter.h"
#include "game/world/enemies/behaviours/animator_behaviours.h"
#include "game/world/enemies/behaviours/approaches.h"
#include "game/world/enemies/behaviours/do_change_state.h"
#include "game/world/enemies/behaviours/player_targeting.h"
#include "game/world/enemies/behaviours/switches.h"
#include "game/world/enemies/enemy_attack_particle.h"
#include "game/world/enemies/enemy_hit_collider.h"
#include "game/world/enemies/enemy_hit_collider_special.h"
#include "game/world/enemies/enemy_state_hooks.h"

namespace vorrel {
namespace {

constexpr float aimingTurnSpeed = 300.0f;
constexpr float watchingTurnSpeed = 90.0f;
constexpr float sprayingTurnSpeed = 20.0f;
constexpr float longestCloseIn = 5.0f;
// A fraction of the rest's length either way: a rest of 2 s lasts between 1.4 and 2.6 s, so its
// end cannot be timed exactly.
constexpr float restSpread = 0.3f;
constexpr float deerHeight = 0.9f; ///< Of the middle of its body, where attacks aim.
constexpr float markGap = 0.15f;
constexpr HitType anyPart{~0};

/// The last of a wind-up is spent without turning, so that a step aside is in time.
constexpr float committedTime = 0.25f;

constexpr Vec3 crouch{1.08f, 0.86f, 0.95f};
constexpr float crouchTime = 0.15f;

/// Kicks come three times a second, so one that flinched at each would never land a blow.
GraphState& AddAttackState(EnemyBody& body, std::string name)
{
    GraphState& state = body.graph.AddState(std::move(name));
    // An enemy that tumbles can still be interrupted here. For the others just " Set" and " Go"
    // are unflinching; the aiming state before them is not.
    return body.controller.isTumbleEnabled ? state : state.With<AgentUnflinching>();
}

/// Adds the two states of a wind-up, and returns the one that they lead to.
GraphState& AddWindUp(EnemyBody& body, const std::string& name, float seconds, SceneObject& warning)
{
    // With a wind-up of 1 s it aims for 0.75 s and then holds its direction for 0.25 s. `seconds`
    // has to be more than `committedTime`, or no time is left for aiming.
    body.graph.AddState(name)
        .With<ActivateOtherObject>(warning, true, false)
        .With<AgentLookAtDeer>(aimingTurnSpeed)
        .With<TimeTransition>(seconds - committedTime, name + " Set");
    // The warning is switched on again because the aiming state switches it off on leaving.
    AddAttackState(body, name + " Set")
        .With<ActivateOtherObject>(warning, true, false)
        .With<DoChangeState>(*body.creature.model, crouch, crouchTime)
        .With<TimeTransition>(committedTime, name + " Go");
    // Returned without a way out: the caller adds what hurts and the transition that ends it.
    return AddAttackState(body, name + " Go");
}

// Needs an animator state called "Attack" with at least one motion; the first one's clip sets how
// long a strike lasts.
float AttackClipLength(const EnemyBody& body)
{
    const AnimatorController& animation = *body.creature.animator->controller;
    return animation.States()[animation.FindState("Attack")].motions.front().clip->length;
}

SceneObject& AddAttackVolume(EnemyBody& body, const Vec3& position)
{
    SceneObject& volume = body.root.AddChild("Attack Volume", position);
    volume.SetLayer(Layer::EnemyVolume);
    return volume;
}

Vec3 Front(const EnemyBody& body)
{
    return {0.0f, deerHeight, body.creature.size.z * 0.5f};
}

const data::AttackMove& MoveOf(const EnemyBody& body, const std::string& attackName, data::AttackMove::Kind kind)
{
    return data::EnemyAttackMove(body.controller.enemyType, attackName, kind);
}

// The object stays active and just its collider starts disabled. No graph state here enables it:
// the strike is tied to the animation instead, through the Fighter that listens to the animator
// and the hook on its "Attack" state.
void AddStrikeVolume(EnemyBody& body, const Strike& strike, float radius)
{
    SceneObject& volume = AddAttackVolume(body, Front(body));
    auto& capsule = volume.Add<CapsuleCollider>();
    capsule.radius = radius;
    capsule.height = radius * 2.0f;
    capsule.SetEnabled(false);

    auto& hit = volume.Add<EnemyHitCollider>();
    hit.hitType = anyPart;
    hit.enemyType = body.controller.enemyType;
    hit.attackIndex = data::EnemyAttackIndex(hit.enemyType, strike.name);

    body.root.Add<Fighter>().ListenTo(*body.creature.animator);
    body.creature.animator->AddStateHook<AttackStateMachineBehaviour>("Attack");
}

/// Hurts for as long as it is active, which at first it is not.
template <class Shape>
Shape& AddStandingVolume(EnemyBody& body, const Vec3& position, std::string_view attackName)
{
    SceneObject& volume = AddAttackVolume(body, position);
    volume.SetActive(false);
    auto& hit = volume.Add<EnemyHitColliderSpecial>();
    hit.enemyType = body.controller.enemyType;
    hit.attackIndex = data::EnemyAttackIndex(hit.enemyType, attackName);
    auto& shape = volume.Add<Shape>();
    shape.SetTrigger(true);
    return shape;
}

// The player is written first, since the move and later states read it. The enemy stops half its
// depth away, so `reach` should be larger than that or the transition may never fire.
GraphState& AddChase(EnemyBody& body, std::string name, float speed, float reach, StateLink next)
{
    return body.graph.AddState(std::move(name))
        .With<OutputVorrelTransform>(body.player)
        .With<AgentMoveToObject>(body.player, speed, body.creature.size.z * 0.5f)
        .With<DeerDistanceTransition>(reach, std::move(next));
}

} // namespace

void AddHunt(EnemyBody& body, float speed, float reach, StateLink next)
{
    AddChase(body, hunt, speed, reach, std::move(next));
}

void AddCloseIn(EnemyBody& body, std::string name, float speed, float reach, StateLink next)
{
    AddChase(body, std::move(name), speed, reach, std::move(next)).With<TimeTransition>(longestCloseIn, hunt);
}

void AddRest(EnemyBody& body, std::string name, float seconds, StateLink next)
{
    body.graph.AddState(std::move(name))
        .With<AgentLookAtDeer>(watchingTurnSpeed)
        .With<TimeTransition>(seconds * (1.0f - restSpread), seconds * (1.0f + restSpread), std::move(next));
}

void AddRetreat(EnemyBody& body, std::string name, float speed, float seconds, StateLink next)
{
    body.graph.AddState(std::move(name))
        .With<AgentEscape>(body.player, speed)
        .With<TimeTransition>(seconds, std::move(next));
}

void SpareTheFallen(EnemyBody& body, float grace)
{
    const std::string waiting = "Spare The Fallen";
    const std::string watching = "Let It Find Its Feet";
    // Only states added so far get this way out. The two states below come after the loop because
    // they have their own answers to a fallen deer.
    for (GraphState& state : body.graph.States())
        state.Add<DeerDownTransition>(waiting);
    body.graph.AddState(waiting)
        .With<AgentLookAtDeer>(watchingTurnSpeed)
        .With<DeerDownTransition>(std::string(), watching);
    // A new fall leads back to waiting, so the grace starts over: with 2 s of it, a deer that
    // falls again after 1.5 s still gets the full 2 s once it is up.
    body.graph.AddState(watching)
        .With<AgentLookAtDeer>(watchingTurnSpeed)
        .With<DeerDownTransition>(waiting)
        .With<TimeTransition>(grace, hunt);
}

void AddStrike(EnemyBody& body, const Strike& strike)
{
    // `movesLike` lends only the numbers of the move; the hit itself is still looked up under the
    // enemy's own kind.
    const data::AttackMove& move = data::EnemyAttackMove(strike.movesLike.value_or(body.controller.enemyType),
                                                         strike.name, data::AttackMove::Kind::Strike);
    AddStrikeVolume(body, strike, move.Radius);
    // The ring has the centre and radius of the strike's volume, so it shows the ground that will
    // be hit.
    SceneObject& warning = strike.shakesGround ? AddWarningRing(body.root, Horizontal(Front(body)), move.Radius)
                                               : AddWarningMark(body.root, body.creature.size.y + markGap);
    // A ring stays visible through the blow, while a mark over the head goes out as it begins.
    AddWindUp(body, strike.name, move.WindUp, warning)
        .With<ActivateOtherObject>(warning, strike.shakesGround, false)
        .With<AgentAttack>()
        .With<AgentApproach>(move.Lunge)
        .With<TimeTransition>(AttackClipLength(body), strike.next);
}

void AddCharge(EnemyBody& body, const Charge& charge)
{
    const data::AttackMove& move = MoveOf(body, charge.name, data::AttackMove::Kind::Charge);
    const float width = body.creature.size.x + 0.3f;
    auto& bumper = AddStandingVolume<BoxCollider>(body, Front(body), charge.name);
    // Centred 0.9 m up and 1.8 m high, so it reaches from the ground to above the deer's middle.
    // The lane below is given the same width.
    bumper.size = {width, 2.0f * deerHeight, 1.5f};

    AddWindUp(body, charge.name, move.WindUp, AddWarningLane(body.root, width, move.Length))
        .With<ActivateOtherObject>(bumper.Object(), true, false)
        .With<AgentApproach>(move.Speed)
        .With<TimeTransition>(move.Length / move.Speed, charge.next);
}

void AddDischarge(EnemyBody& body, const Discharge& discharge)
{
    const data::AttackMove& move = MoveOf(body, discharge.name, data::AttackMove::Kind::Discharge);
    // The reach counts from the body's end, not its middle: 2 m deep with a reach of 1.5 m gives
    // 2.5 m, for field, ring and sparks alike.
    const float radius = body.creature.size.z * 0.5f + move.Reach;
    auto& field = AddStandingVolume<SphereCollider>(body, axis::up * deerHeight, discharge.name);
    field.radius = radius;

    AddWindUp(body, discharge.name, move.WindUp, AddWarningRing(body.root, {}, radius))
        .With<ActivateOtherObject>(field.Object(), true, false)
        .With<GraphParticle>(AddSparks(body.root, radius), true, false)
        .With<AgentAttack>()
        .With<TimeTransition>(move.Duration, discharge.next);
}

void AddSpray(EnemyBody& body, const Spray& spray)
{
    const data::AttackMove& move = MoveOf(body, spray.name, data::AttackMove::Kind::Spray);
    ParticleSystem& jet = AddWaterJet(body.root.AddChild("Water Jet", Front(body) + axis::up * 0.5f));
    // There is no volume here: the water's own particles carry the hit, and they are told the kind
    // but no attack index.
    jet.Object().Add<EnemyAttackParticle>().enemyType = body.controller.enemyType;

    AddWindUp(body, spray.name, move.WindUp, AddWarningMark(body.root, body.creature.size.y + markGap))
        .With<GraphParticle>(jet, true, false)
        .With<AgentLookAtDeer>(sprayingTurnSpeed)
        .With<TimeTransition>(move.Duration, spray.next);
}

} // namespace vorrel

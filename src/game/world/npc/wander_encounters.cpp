// How an animal meets another: flight, pursuit, the fight and death.
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/ui/health_bar_manager.h"
#include "game/world/npc/wander_script.h"

namespace vorrel::Pastora {
namespace {

constexpr float fleeDistance = 5.0f;    ///< Metres ahead, away from the predator.
constexpr float fleeSampleReach = 5.0f; ///< Metres about that point in which to find walkable ground.
// Metres between hunter and prey at which the prey counts as caught, with or without the
// navigation mesh.
constexpr float catchDistance = 2.0f;
// Metres from the goal at which a move without the navigation mesh counts as finished.
constexpr float reachedTarget = 0.2f;
constexpr float shortestRun = 0.1f; ///< Seconds.
// Seconds between two looks at how near the chaser has come.
constexpr float alarmInterval = 0.5f;
constexpr float faceTurnSpeed = 2.0f; ///< Radians a second.
constexpr float facedAngle = 1.0f;    ///< Degrees.

float DistanceBetween(const WanderScript& a, const WanderScript& b)
{
    return Distance(a.Object().Position(), b.Object().Position());
}

} // namespace

Vec3 WanderScript::FacingAwayFrom(const WanderScript& predator) const
{
    const Vec3 away = Horizontal(Object().Position() - predator.Object().Position());
    // Two animals on the same spot give no direction to normalise, so the one that flees runs the
    // way it already faces.
    return Length(away) > 1e-4f ? Normalized(away) : Object().Forward();
}

void WanderScript::RunAwayFromAnimal(WanderScript& predator)
{
    const int gait = FastestGait();
    if (gait < 0 || !navMeshAgent)
        return;
    moving = true;
    const Vec3 ahead = Object().Position() + FacingAwayFrom(predator) * fleeDistance;
    // Where no walkable ground is near, it holds its ground rather than run off the mesh.
    Vec3 goal = NavMeshSurface::NearestPoint(ahead, fleeSampleReach, NavArea::Walkable).value_or(Object().Position());
    // A goal beyond the zone is given up for a random point inside it, whichever way that lies.
    // With a zone of 10, a goal 12 m from the origin is replaced.
    if (constainedToWanderZone && Distance(goal, origin) > wanderZone)
        goal = RandomPointInZone();
    ClearPlaying();
    Play(Playing::Movement, gait);
    StartRoutine(NavigationFlight(predator, goal, gait));
}

// The predator is held as a Ref and tested again after the run, since it may have gone while this
// routine was waiting.
Routine WanderScript::NavigationFlight(Ref<WanderScript> predator, Vec3 goal, int gait)
{
    co_await Settle();
    const MovementState& run = movementStates[gait];
    navMeshAgent->speed = run.moveSpeed;
    navMeshAgent->angularSpeed = run.turnSpeed;
    navMeshAgent->SetDestination(goal);
    float elapsed = 0.0f;
    // Stamina serves here as a time limit in seconds and is not used up: with 8, one leg lasts
    // about 8 seconds at most. The shortest run keeps the loop going while the remaining distance
    // may still read as zero for a path just asked for.
    for (bool first = true;
         (navMeshAgent->RemainingDistance() > navMeshAgent->stoppingDistance || elapsed < shortestRun) &&
         elapsed < stamina;
         first = false) {
        if (!first && IsDown())
            break;
        elapsed += Time().Delta();
        co_await NextFrame{};
    }
    StopAgent();
    StopMoving();
    ClearPlaying();
    // A living predator still within awareness sets off another leg with a new goal. A leg that
    // ran past the stamina limit ends in a rest instead.
    if (stamina > 0.0f && elapsed <= stamina && predator && !predator->dead &&
        DistanceBetween(*this, *predator) <= awareness)
        RunAwayFromAnimal(*predator);
    else
        BeginIdleState(false);
}

void WanderScript::NonNavMeshRunAwayFromAnimal(WanderScript& predator)
{
    const int gait = FastestGait();
    if (gait < 0)
        return;
    moving = true;
    targetLocation = Object().Position() + FacingAwayFrom(predator) * fleeDistance;
    if (constainedToWanderZone && Distance(targetLocation, origin) > wanderZone)
        targetLocation = RandomPointInZone();
    ClearPlaying();
    Play(Playing::Movement, gait);
    StartRoutine(TransformFlight(predator, gait));
}

Routine WanderScript::TransformFlight(Ref<WanderScript> predator, int gait)
{
    co_await Settle();
    const MovementState& run = movementStates[gait];
    currentTurnSpeed = run.turnSpeed;
    float walked = 0.0f;
    // The time a straight run would take: 5 m at 10 m/s allows half a second. `walked` is
    // therefore counted in seconds, not metres. A gait without speed gets a limit of 0, and the
    // loop is skipped.
    const float timeLimit = run.moveSpeed > 0.0f ? Distance(Object().Position(), targetLocation) / run.moveSpeed : 0.0f;
    for (bool first = true;
         Distance(Object().Position(), targetLocation) > reachedTarget && walked < timeLimit && stamina > 0.0f;
         first = false) {
        if (!first && IsDown())
            break;
        StepTowards(targetLocation, run.moveSpeed);
        walked += Time().Delta();
        stamina -= Time().Delta(); // Spent for good.
        co_await NextFrame{};
    }
    targetLocation = {};
    ClearPlaying();
    // Stamina was reduced on the way, so a chain of flights ends when it is used up, even with the
    // predator close behind.
    if (stamina > 0.0f && predator && !predator->dead && DistanceBetween(*this, *predator) <= awareness)
        NonNavMeshRunAwayFromAnimal(*predator);
    else
        BeginIdleState(false);
}

void WanderScript::ChaseAnimal(WanderScript& prey)
{
    const int gait = FastestGait();
    if (gait < 0)
        return;
    // The prey is told at the start, but takes notice only once the hunter comes within its own
    // awareness.
    prey.BeginChase(*this);
    ClearPlaying();
    Play(Playing::Movement, gait);
    if (useNavMesh)
        StartRoutine(NavigationChase(prey, gait));
    else
        StartRoutine(TransformChase(prey, gait));
}

void WanderScript::BeginChase(WanderScript& chaser)
{
    // An animal in a fight is not alarmed, because the alarm stops all its routines and would
    // break off the fight.
    if (!dead && !attacking && IsActiveAndEnabled())
        StartRoutine(AlarmCheck(chaser));
}

Routine WanderScript::NavigationChase(Ref<WanderScript> prey, int gait)
{
    co_await Settle();
    const MovementState& run = movementStates[gait];
    moving = true;
    navMeshAgent->speed = run.moveSpeed;
    navMeshAgent->angularSpeed = run.turnSpeed;
    if (prey)
        navMeshAgent->SetDestination(prey->Object().Position());
    float elapsed = 0.0f;
    bool gotAway = false;
    for (bool first = true;
         prey && (navMeshAgent->RemainingDistance() > navMeshAgent->stoppingDistance || elapsed < shortestRun) &&
         elapsed < stamina;
         first = false) {
        if (!first && IsDown())
            break;
        // Set again on each pass, so that the path follows prey that moves.
        navMeshAgent->SetDestination(prey->Object().Position());
        elapsed += Time().Delta();
        // Tested before the zone, so prey within reach is attacked even when the hunter has just
        // stepped over the boundary.
        if (DistanceBetween(*this, *prey) < catchDistance) {
            Note("Caught prey ({})!", prey.Get());
            ClearPlaying();
            AttackAnimal(*prey);
            // The attack has its own routine by now; going on to the end of this one would start a
            // rest or a new chase beside it.
            co_return;
        }
        if (constainedToWanderZone && Distance(Object().Position(), origin) > wanderZone) {
            gotAway = true;
            navMeshAgent->SetDestination(Object().Position());
            break;
        }
        co_await NextFrame{};
    }
    StopAgent();
    StopMoving();
    ClearPlaying();
    // The test for missing prey stands before those that read it. Prey that slipped out of reach
    // but is still within scent is chased afresh: with a scent of 30, one at 25 m is followed and
    // one at 35 m is let go.
    if (gotAway || elapsed > stamina || !prey || prey->dead || DistanceBetween(*this, *prey) > scent || IsDown())
        BeginIdleState(false);
    else
        ChaseAnimal(*prey);
}

Routine WanderScript::TransformChase(Ref<WanderScript> prey, int gait)
{
    co_await Settle();
    const MovementState& run = movementStates[gait];
    moving = true;
    targetLocation = prey ? prey->Object().Position() : Object().Position();
    currentTurnSpeed = run.turnSpeed;
    float walked = 0.0f;
    bool gotAway = false;
    // Worked out once from the distance at the start, although the prey moves on: 12 m at 6 m/s
    // gives a leg of 2 seconds. After that the end of the routine decides whether another leg is
    // worth it.
    const float timeLimit = run.moveSpeed > 0.0f ? Distance(Object().Position(), targetLocation) / run.moveSpeed : 0.0f;
    // Prey already within reach is caught at once, even when it stands on the very spot.
    for (bool first = true; prey && stamina > 0.0f; first = false) {
        if (DistanceBetween(*this, *prey) < catchDistance) {
            Note("Caught prey ({})!", prey.Get());
            ClearPlaying();
            AttackAnimal(*prey);
            co_return;
        }
        if (Distance(Object().Position(), targetLocation) <= reachedTarget || walked >= timeLimit ||
            (!first && IsDown()))
            break;
        StepTowards(targetLocation, run.moveSpeed);
        // Updated after the step, so each step heads for where the prey was one pass earlier.
        targetLocation = prey->Object().Position();
        walked += Time().Delta();
        stamina -= Time().Delta();
        if (constainedToWanderZone && Distance(Object().Position(), origin) > wanderZone) {
            gotAway = true;
            targetLocation = Object().Position();
            break;
        }
        co_await NextFrame{};
    }
    targetLocation = {};
    ClearPlaying();
    // Stamina is spent by the chase itself here, so repeated legs wear the hunter down until it
    // has to rest.
    if (gotAway || stamina <= 0.0f || !prey || prey->dead || DistanceBetween(*this, *prey) > scent)
        BeginIdleState(false);
    else
        ChaseAnimal(*prey);
}

Routine WanderScript::AlarmCheck(Ref<WanderScript> chaser)
{
    while (chaser && DistanceBetween(*this, *chaser) > awareness)
        co_await Seconds{alarmInterval};
    // Either may have changed during the wait: the chaser can be gone, or this animal killed by
    // another.
    if (!chaser || dead)
        co_return;
    // Whatever was under way is dropped before the new decision, so that two activities do not
    // steer one body.
    StopAllRoutines();
    // A stopped routine never reaches its own tidying up, so its animation and movement are ended
    // here.
    StandStill();
    DecideNextState(false, false);
}

void WanderScript::AttackAnimal(WanderScript& target)
{
    // Set before the fight begins, because it ends the exchange of attacks: the target strikes
    // back through AttackAnimal, whose routine calls GetAttacked on this animal, and that call
    // returns at once on seeing the flag.
    attacking = true;
    Note("Attacking {}!", &target);
    StopMoving();
    ClearPlaying();
    // Without attack states there is no pose to show, but the blows fall all the same.
    if (!attackingStates.empty())
        Play(Playing::Attack, Random().Range(0, int(attackingStates.size())));
    StartRoutine(Attack(target));
}

Routine WanderScript::Attack(Ref<WanderScript> target)
{
    co_await Settle();
    if (target)
        target->GetAttacked(*this);
    float timer = 0.0f;
    while (target && !target->dead) {
        timer += Time().Delta();
        // attackSpeed is the pause between blows in seconds, so a larger value means a slower
        // attacker. With 1.5, the first blow comes a little after 1.5 seconds, not at once.
        if (timer > attackSpeed) {
            target->TakeDamage(power);
            timer = 0.0f;
        }
        co_await NextFrame{};
    }
    ClearPlaying();
    // The flag `attacking` is cleared by the decision, not here.
    DecideNextState(false, false);
}

void WanderScript::GetAttacked(WanderScript& attacker)
{
    if (attacking)
        return;
    Note("Getting attacked by {}!", &attacker);
    // Comes before the turn and the counterattack are started, as it would stop those as well.
    StopAllRoutines();
    if (dead)
        return;
    StartRoutine(TurnTo(attacker));
    // Any agression above 0 is enough to strike back, without the random draw that FindPrey makes.
    if (agression > 0.0f) {
        AttackAnimal(attacker);
        return;
    }
    // It stands and takes the blows.
    StandStill();
}

Routine WanderScript::TurnTo(Ref<WanderScript> attacker)
{
    while (attacker) {
        const Vec3 way = Horizontal(attacker->Object().Position() - Object().Position());
        if (Length(way) < 1e-4f || Angle(Object().Forward(), way) < facedAngle)
            break;
        // 2 radians are about 115 degrees, so turning right round to an attacker behind takes
        // roughly 1.6 seconds.
        const float degrees = glm::degrees(faceTurnSpeed * Time().Delta());
        Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(way), degrees));
        co_await NextFrame{};
    }
}

void WanderScript::TakeDamage(float damage)
{
    // Toughness is the life that is left; maxToughness keeps the value it had at creation.
    toughness -= damage;
    // Further blows on a dead animal still lower the number and show the bar, but do not start its
    // death again.
    if (toughness <= 0.0f && !dead)
        Die();
    // A whole percentage, cut off rather than rounded: 30 left of 40 gives 75, and 1 left of 3
    // gives 33.
    const int hp = maxToughness > 0.0f ? int(toughness / maxToughness * 100.0f) : 0;
    HealthBarManager::DisplayHealthBar(Object(), hp, damage, false);
}

void WanderScript::Die()
{
    Note("Died!");
    // BeginIdleState does not ask whether the animal is dead, so a flight or chase left running
    // could end by putting the carcass into an idle pose.
    StopAllRoutines();
    dead = true;
    StopAgent();
    StopMoving();
    moving = false;
    attacking = false;
    playing = Playing::None;
    // The bools of all the states are cleared, not just the one last played, so that none competes
    // with the death pose.
    for (const std::vector<AnimalState>* states : {&attackingStates, &deathStates, &classState}) {
        for (const AnimalState& each : *states)
            SetBool(each, false);
    }
    for (const IdleState& idle : idleStates)
        SetBool(idle, false);
    for (const MovementState& gait : movementStates)
        SetBool(gait, false);

    if (!deathStates.empty()) {
        SetBool(deathStates[Random().Range(0, int(deathStates.size()))], true);
        return;
    }
    // With no death animation the body is hidden instead. The object stays, so others can still
    // read from it that the animal is dead.
    for (SceneObject* child : Object().Children())
        for (SkinnedMeshRenderer* skin : child->GetAllInChildren<SkinnedMeshRenderer>())
            skin->SetEnabled(false);
}

} // namespace vorrel::Pastora

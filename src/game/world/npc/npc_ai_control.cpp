/*
 * Each update first looks for food when its timer is due, then moves the animal in one of three
 * ways: across a flown link, freely in air or water, or along the agent's path. The agent never
 * moves the object itself; its desired velocity becomes a wish for the legs, and the object's
 * position is fed back to it. Reaching a target starts a zone action or a timed hand-over to the
 * next way point. The legs report their state through OnAnimationChanged, which ends waits, starts
 * pending flights and turns the agent off and on. StartAgent must run before the rest, as it finds
 * the animal and records the default stopping distance.
 */
#include "game/world/npc/npc_ai_control.h"

#include "engine/base/log.h"
#include "engine/math/rotation.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/time/clock.h"
#include "game/world/npc/action_zone.h"
#include "game/world/npc/agent_steering.h"
#include "game/world/npc/feed.h"
#include "game/world/npc/npc_manager.h"
#include "game/world/npc/npc_root.h"
#include "game/world/npc/way_point.h"

#include <fmt/format.h>

namespace vorrel {
namespace {

using Tag = AnimalLocomotion::Tag;

constexpr float planning = 0.1f;       ///< Metres: a remaining distance this short is a path still being found.
constexpr float movingTarget = 0.001f; ///< Metres in a frame.
constexpr float gearPace[] = {0.5f, 0.75f, 1.0f}; ///< The legs' walk, trot and run, by the length of their wish.
constexpr float linkTurnTime = 0.15f;             ///< Seconds to face across a link.
constexpr int jumpLinkArea = 2;
constexpr float flightLanding = 1.0f; ///< Metres from the far end of a flown link at least that count as there.

bool IsOnFoot(Tag tag)
{
    return tag == Tag::Locomotion || tag == Tag::Idle;
}

const char* Doing(Tag tag)
{
    switch (tag) {
    case Tag::Recover:
        return "Recovering";
    case Tag::Fall:
        return "Falling";
    case Tag::Jump:
        return "Jumping";
    case Tag::Action:
        return "doing an Action";
    default:
        return "not on Locomotion or Idle";
    }
}

} // namespace

NavMeshAgent* NPCAIControl::Agent()
{
    if (!agent)
        agent = Object().GetInChildren<NavMeshAgent>();
    return agent.Get();
}

bool NPCAIControl::AgentActive()
{
    NavMeshAgent* walker = Agent();
    return walker && walker->IsOnNavMesh() && walker->IsEnabled();
}

bool NPCAIControl::TargetisMoving() const
{
    // NullVector means that no position has been recorded yet, so a first sighting doesn't count
    // as movement. The record outlives a change of target, so the new target is then measured
    // against the old one's last place.
    return target && TargetLastPosition != NullVector &&
           Distance(target->Position(), TargetLastPosition) > movingTarget;
}

void NPCAIControl::SetStoppingDistance(float distance)
{
    stoppingDistance = distance;
    if (NavMeshAgent* walker = Agent())
        walker->stoppingDistance = distance;
}

void NPCAIControl::OnFirstFrame()
{
    StartAgent();
}

void NPCAIControl::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    // An enabling before StartAgent has nothing to resume: the default stopping distance is not
    // recorded yet and the target is chosen there.
    if (!isStarted)
        return;
    // Back from a ride: on its legs again, it takes up its round from the point it was making for.
    if (NavMeshAgent* walker = Agent(); walker && !walker->IsEnabled())
        RestoreAgent();
    SetTarget(isWayPoint ? &isWayPoint->Object() : defaultTarget.Get());
}

void NPCAIControl::OnDisabled()
{
    if (animal) {
        animal->SetFlying(false);
        animal->WakeUp();
        animal->Move({});
    }
    // Both routines are stopped before the flags are cleared; one left running could still set a
    // target or wake the animal while this is disabled.
    WaitToNextTargetC.Stop();
    wakeC.Stop();
    isFlyingOffMesh = flyPending = isWaiting = DoingAnAction = EnterAction = false;
    UpdateFromEx::OnDisabled();
}

void NPCAIControl::StartAgent()
{
    isStarted = true;
    nPCRoot = Object().GetInParents<NPCRoot>();
    if (!animal)
        animal = Object().Get<AnimalLocomotion>();
    if (animal)
        animal->tagChanged.Add(*this, &NPCAIControl::OnAnimationChanged);
    isFlyingOffMesh = false;
    DoingAnAction = false;
    if (NavMeshAgent* walker = Agent()) {
        // The legs move the object, so the agent must not write position or rotation as well.
        // UpdateMe tells it each time where the body has got to.
        walker->updatePosition = false;
        walker->updateRotation = false;
    }
    // Recorded before SetTarget, which may replace stoppingDistance with a way point's own value.
    DefaultStopDistance = stoppingDistance;
    SetStoppingDistance(stoppingDistance);
    SetTarget(target ? target.Get() : defaultTarget.Get());
}

void NPCAIControl::Debug(const std::string& line)
{
    if (debug)
        Log("{}", line);
    OnDebug(line);
}

void NPCAIControl::Move(const Vec3& velocity)
{
    if (!animal)
        return;
    // Only the direction of the velocity counts, and on the ground only its horizontal part; the
    // length comes from the gear. In gear 2 the index is 1, so the wish has length 0.75.
    const Vec3 way = Normalized(animal->IsFlying() ? velocity : Horizontal(velocity));
    animal->Move(way * gearPace[std::clamp(gear, 1, 3) - 1]);
}

void NPCAIControl::UpdateMe()
{
    checkCounter -= Time().Delta();
    // The counter starts at zero, so the first update with any time passed already looks for food.
    if (checkCounter < 0.0f) {
        checkCounter = CheckInterval;
        FoodCheck();
    }
    // A flown link takes over the whole step, because its agent is off and the target lies beyond
    // the link's far end.
    if (isFlyingOffMesh) {
        FlyOffMesh();
        return;
    }
    if (animal && (animal->IsFlying() || animal->IsSwimming())) {
        FreeMovement();
    } else if (AgentActive()) {
        Agent()->SetNextPosition(Object().Position());
        // A waiting animal still reports its position above, so that the agent doesn't drift from
        // the body, but it takes no step.
        if (isWaiting)
            return;
        // Arrive empties the position. If no new target has filled it by the next step without a
        // wait, the animal stops and drops its target.
        if (targetPosition == NullVector)
            StopAnimal();
        else
            AgentStep();
    }
    if (target) {
        if (TargetisMoving())
            UpdateTargetTransform();
        TargetLastPosition = target->Position();
    }
}

void NPCAIControl::FoodCheck()
{
    const NPCManager* manager = NPCManager::Instance();
    if (!manager || !nPCRoot)
        return;
    const Puppet* body = nPCRoot->GetPuppet();
    const Vec3 from = body ? body->Pelvis().Object().Position() : Object().Position();
    Feed* feed = manager->NearestFeed(nPCRoot->npcType, from);
    // Food already being approached is left alone, as setting it again would restart the approach.
    // After StopAnimal has dropped the target, the same food can be chosen again.
    if (!feed || &feed->Object() == target.Get())
        return;
    Log("{} : Find Feed", Object().name);
    SetTarget(&feed->Object());
}

void NPCAIControl::AgentStep()
{
    NavMeshAgent& walker = *Agent();
    remainingDistance = walker.RemainingDistance();
    if (walker.IsPathPending() || std::abs(remainingDistance) <= planning) {
        // Infinity keeps an unfinished path from passing for an arrival. It also puts
        // AutomaticSpeed in gear 3 until a real distance is known.
        remainingDistance = std::numeric_limits<float>::infinity();
        UpdateTargetTransform();
    }
    if (remainingDistance > stoppingDistance) {
        DoingAnAction = false;
        Move(walker.DesiredVelocity());
    } else {
        Arrive();
    }
    if (AutoSpeed)
        AutomaticSpeed();
    CheckOffMeshLinks();
}

/// In the air or the water it steers straight for the target, by eye.
void NPCAIControl::FreeMovement()
{
    if (isWaiting || !target)
        return;
    const Vec3 way = target->Position() - Object().Position();
    // Height counts only in flight: for a target 3 m along and 5 m up, a swimmer has 3 m left and
    // a flyer about 5.8 m.
    remainingDistance = Length(animal->IsFlying() ? way : Horizontal(way));
    Move(way);
    if (AutoSpeed)
        AutomaticSpeed();
    if (remainingDistance >= stoppingDistance)
        return;
    // It comes down only when the point reached is not itself in the air; between two air points
    // it stays aloft.
    if (!NextIsAirPoint() && animal->IsFlying())
        animal->SetFlying(false);
    NextTargetCheck();
}

void NPCAIControl::FlyOffMesh()
{
    const Vec3 way = flyingTo - Object().Position();
    Move(way);
    const NavMeshAgent* walker = Agent();
    // The larger of the two distances decides: with a stopping distance of 0.6 it lands within 1
    // m, with 2 within 2 m. The agent stays off here and is restored once the legs report that
    // they are on foot.
    if (Length(way) > std::max(flightLanding, walker ? walker->stoppingDistance : 0.0f))
        return;
    if (animal)
        animal->SetFlying(false);
    isFlyingOffMesh = false;
}

void NPCAIControl::Arrive()
{
    // The listeners are told first, since the position they are given is emptied below.
    OnTargetPositionArrived(targetPosition);
    if (target) {
        OnTargetArrived(*target);
        if (isWayPoint)
            isWayPoint->arrived();
    }
    targetPosition = NullVector;
    if (NavMeshAgent* walker = Agent())
        walker->isStopped = true;
    NextTargetCheck();
    Move({});
}

void NPCAIControl::NextTargetCheck()
{
    // A zone's action is started once. While EnterAction is set, further arrivals do nothing, so
    // the hand-over waits for the action's end. Without a zone, or with an action under way that
    // was not asked for here, it goes straight on to the next target.
    if (!isActionZone || DoingAnAction || EnterAction) {
        if (!EnterAction)
            SetNextTarget();
        return;
    }
    EnterAction = true;
    Move({});
    if (animal)
        animal->StartAction(isActionZone->moveToExit);
    if (isActionZone->moveToExit) {
        Debug(fmt::format("{}is Waiting {} seconds to finish a 'Move to Exit' Action", Object().name,
                          isActionZone->waitTime));
        // An earlier wake-up still pending would otherwise cut the new action short.
        wakeC.Stop();
        wakeC = StartRoutine(WakeAfter(isActionZone->waitTime));
    }
}

Routine NPCAIControl::WakeAfter(float time)
{
    co_await Seconds{time};
    WakeAnimal();
}

void NPCAIControl::WakeAnimal()
{
    if (animal)
        animal->WakeUp();
    isWaiting = false;
}

void NPCAIControl::AutomaticSpeed()
{
    // With the default limits of 6 and 8, 5 m gives gear 1, 7 m gear 2 and 9 m gear 3. At exactly
    // 8 m the gear stays as it was.
    if (remainingDistance < ToTrot)
        gear = 1;
    else if (remainingDistance < ToRun)
        gear = 2;
    else if (remainingDistance > ToRun)
        gear = 3;
}

void NPCAIControl::SetNextTarget()
{
    // A pending hand-over is cancelled first, so that two can't run at once and set targets in
    // turn. This happens even when there is no next point.
    WaitToNextTargetC.Stop();
    if (!isWayPoint)
        return;
    WayPoint* next = isWayPoint->GetNext(previousWayPoint.Get());
    if (!next)
        return;
    WaitToNextTargetC = StartRoutine(WaitToNextTarget(isWayPoint->waitTime, next->Object()));
}

Routine NPCAIControl::WaitToNextTarget(float time, Ref<SceneObject> next)
{
    // WakeAfter already times a zone with moveToExit, so the way point's wait is not added to it.
    if (isActionZone && isActionZone->moveToExit)
        time = 0.0f;
    if (time > 0.0f) {
        isWaiting = true;
        Debug(fmt::format("{} is waiting {:.2f} seconds", Object().name, time));
        Move({});
        co_await Seconds{time};
    }
    isWaiting = false;
    // The next point may have gone during the wait; SetTarget then gets null and changes nothing.
    SetTarget(next.Get());
}

void NPCAIControl::SetTarget(SceneObject* newTarget)
{
    if (!newTarget)
        return;
    // This must come before isWayPoint is replaced, because GetNext is later given the point it
    // came from. A target that is no way point leaves isWayPoint empty, while the previous one is
    // kept.
    if (isWayPoint)
        previousWayPoint = isWayPoint;
    target = newTarget;
    targetPosition = newTarget->Position();
    isActionZone = newTarget->Get<ActionZone>();
    isWayPoint = newTarget->Get<WayPoint>();
    isFeed = newTarget->Get<Feed>();
    EnterAction = false;
    // A way point's distance counts only when above zero: 2 is taken as it is, 0 falls back to the
    // default.
    SetStoppingDistance(isWayPoint && isWayPoint->stoppingDistance > 0.0f ? isWayPoint->stoppingDistance
                                                                          : DefaultStopDistance);
    AirCheck();
    Debug(fmt::format("{} is travelling to : {}", Object().name, newTarget->name));
    NavMeshAgent* walker = Agent();
    if (walker && walker->IsOnNavMesh()) {
        // The agent may have been switched off, so it is enabled before it is given a destination.
        walker->SetEnabled(true);
        walker->SetDestination(targetPosition);
        walker->isStopped = false;
    }
}

bool NPCAIControl::NextIsAirPoint() const
{
    return isWayPoint && isWayPoint->isAirPoint;
}

void NPCAIControl::AirCheck()
{
    if (!NextIsAirPoint() || !animal || !animal->canFly)
        return;
    // Flight starts only from the ground states. In the middle of a jump or an action it is noted
    // as pending, and OnAnimationChanged starts it once the legs are on foot.
    if (IsOnFoot(animal->CurrentTag()))
        StartFlying();
    else
        flyPending = true;
}

void NPCAIControl::StartFlying()
{
    if (animal)
        animal->SetFlying(true);
    flyPending = false;
}

void NPCAIControl::SetDestination(const Vec3& point)
{
    // A bare point has no object to follow, so everything read from the old target is cleared and
    // arrival leads nowhere further. If the agent is inactive, the point is still kept and
    // RestoreAgent sends it later.
    targetPosition = point;
    target = nullptr;
    isWayPoint = nullptr;
    isActionZone = nullptr;
    isFeed = nullptr;
    SetStoppingDistance(DefaultStopDistance);
    if (AgentActive()) {
        Agent()->SetDestination(point);
        Agent()->isStopped = false;
        Debug(fmt::format("{} is travelling to : ({}, {}, {})", Object().name, point.x, point.y, point.z));
    }
}

void NPCAIControl::UpdateTargetTransform()
{
    // An empty result leaves the last known position in force.
    if (const std::optional<Vec3> at = FollowTarget(Agent(), target.Get()))
        targetPosition = *at;
}

void NPCAIControl::StopAnimal()
{
    if (NavMeshAgent* walker = Agent())
        walker->isStopped = true;
    target = nullptr;
    DoingAnAction = false;
    targetPosition = NullVector;
    Move({});
}

void NPCAIControl::OnAnimationChanged(Tag tag)
{
    if (!IsActiveAndEnabled())
        return;
    const bool isAction = tag == Tag::Action;
    // Only a change counts, so repeated action tags raise no second event. For a link's action
    // CheckOffMeshLinks has set the flag already, so the start branch is passed over and only the
    // end is handled.
    if (isAction != DoingAnAction) {
        DoingAnAction = isAction;
        if (isAction) {
            OnActionStart();
            Debug(fmt::format("{} has started an ACTION", Object().name));
            isWaiting = true;
        } else {
            OnActionEnd();
            Debug(fmt::format("{} has ended an ACTION", Object().name));
            EnterAction = false;
            // With nowhere to go on to, it would otherwise wait for good.
            if (EnterOFFMESH || !isWayPoint)
                isWaiting = false;
            else
                SetNextTarget();
        }
    }
    if (IsOnFoot(tag)) {
        // A pending take-off goes before the agent's return, which would put the animal back on a
        // ground path. The air point is checked again because the target may have changed since.
        if (animal && animal->canFly && flyPending && !animal->IsFlying() && NextIsAirPoint())
            StartFlying();
        else if (NavMeshAgent* walker = Agent(); walker && !walker->IsEnabled())
            RestoreAgent();
    } else {
        DisableAgent(tag);
    }
}

void NPCAIControl::RestoreAgent()
{
    NavMeshAgent& walker = *Agent();
    walker.SetEnabled(true);
    // The body has moved on while the agent was off, so the agent is brought to it and its old
    // path dropped before the destination is sent again. Callers make sure that there is an agent.
    walker.Warp(Object().Position());
    walker.ResetPath();
    EnterOFFMESH = false;
    if (targetPosition != NullVector) {
        walker.SetDestination(targetPosition);
        walker.isStopped = false;
    }
}

void NPCAIControl::DisableAgent(Tag tag)
{
    NavMeshAgent* walker = Agent();
    if (!walker || !walker->IsEnabled())
        return;
    walker->SetEnabled(false);
    Debug(fmt::format("Disable Agent. {} is {}", Object().name, Doing(tag)));
}

/// A link in an action zone is that zone's action; any other it flies, if it can and the link is for flying, or
/// jumps when the link is a leap. Once across, the next one may be taken.
void NPCAIControl::CheckOffMeshLinks()
{
    NavMeshAgent* walker = Agent();
    const NavMeshLink* link = walker ? walker->CurrentOffMeshLink() : nullptr;
    if (!link) {
        EnterOFFMESH = false;
        return;
    }
    // The flag stays up as long as the agent is on the link, so one crossing is handled once
    // rather than at each step.
    if (EnterOFFMESH)
        return;
    EnterOFFMESH = true;
    if (isActionZone && !DoingAnAction &&
        (isActionZone->Contains(link->WorldStart()) || isActionZone->Contains(link->WorldEnd()))) {
        DoingAnAction = true;
        if (animal)
            animal->StartAction(false);
        return;
    }
    const Vec3 here = Object().Position();
    const Vec3 toStart = link->WorldStart() - here;
    const Vec3 toEnd = link->WorldEnd() - here;
    // Links can be crossed either way, so the nearer end is taken as the entry. With the start 1 m
    // off and the end 4 m off, 1 <= 16 holds and it crosses from start to end; a tie also favours
    // the start.
    const bool nearStart = Dot(toStart, toStart) <= Dot(toEnd, toEnd);
    const Vec3 nearEnd = nearStart ? link->WorldStart() : link->WorldEnd();
    const Vec3 farEnd = nearStart ? link->WorldEnd() : link->WorldStart();
    if (!animal)
        return;
    animal->TurnTo(Heading(farEnd - nearEnd), linkTurnTime);
    if (animal->canFly && link->Object().tag == flyTag) {
        Debug(fmt::format("{}: Fly OffMesh", Object().name));
        StartFlying();
        isFlyingOffMesh = true;
        flyingTo = farEnd;
        // From here UpdateMe steers by flyingTo alone, so the agent rests until the landing.
        walker->SetEnabled(false);
    } else if (link->area == jumpLinkArea) {
        Debug(fmt::format("{} jumps across a link", Object().name));
        // The leap is made at the full pace, whatever the gear.
        animal->Move(Normalized(Horizontal(farEnd - nearEnd)) * gearPace[2]);
        animal->RequestJump();
    }
}

} // namespace vorrel

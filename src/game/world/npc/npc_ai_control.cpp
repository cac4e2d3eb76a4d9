#include "game/world/npc/npc_ai_control.h"

#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/time/clock.h"
#include "game/world/npc/agent_steering.h"
#include "game/world/npc/feed.h"
#include "game/world/npc/npc_manager.h"
#include "game/world/npc/npc_root.h"
#include "game/world/npc/way_point.h"

#include <fmt/format.h>

namespace vorrel {
namespace {

constexpr float planning = 0.1f;       ///< Metres: a remaining distance this short is a path still being found.
constexpr float movingTarget = 0.001f; ///< Metres in a frame.
constexpr float gearPace[] = {0.5f, 0.75f, 1.0f}; ///< The legs' walk, trot and run, by the length of their wish.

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

void NPCAIControl::StartAgent()
{
    nPCRoot = Object().GetInParents<NPCRoot>();
    if (!animal)
        animal = Object().Get<AnimalLocomotion>();
    if (NavMeshAgent* walker = Agent()) {
        walker->updatePosition = false;
        walker->updateRotation = false;
    }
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
    const Vec3 way = Normalized(Horizontal(velocity));
    animal->Move(way * gearPace[std::clamp(gear, 1, 3) - 1]);
}

void NPCAIControl::UpdateMe()
{
    checkCounter -= Time().Delta();
    if (checkCounter < 0.0f) {
        checkCounter = CheckInterval;
        FoodCheck();
    }
    if (AgentActive()) {
        Agent()->SetNextPosition(Object().Position());
        if (!isWaiting) {
            if (targetPosition == NullVector)
                StopAnimal();
            else
                AgentStep();
        }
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
        remainingDistance = std::numeric_limits<float>::infinity();
        UpdateTargetTransform();
    }
    if (remainingDistance > stoppingDistance)
        Move(walker.DesiredVelocity());
    else
        Arrive();
    if (AutoSpeed)
        AutomaticSpeed();
    CheckOffMeshLinks();
}

void NPCAIControl::Arrive()
{
    OnTargetPositionArrived(targetPosition);
    if (target)
        OnTargetArrived(*target);
    targetPosition = NullVector;
    if (NavMeshAgent* walker = Agent())
        walker->isStopped = true;
    SetNextTarget();
    Move({});
}

void NPCAIControl::AutomaticSpeed()
{
    if (remainingDistance < ToTrot)
        gear = 1;
    else if (remainingDistance < ToRun)
        gear = 2;
    else if (remainingDistance > ToRun)
        gear = 3;
}

void NPCAIControl::SetNextTarget()
{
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
    if (time > 0.0f) {
        isWaiting = true;
        Debug(fmt::format("{} is waiting {:.2f} seconds", Object().name, time));
        Move({});
        co_await Seconds{time};
    }
    isWaiting = false;
    SetTarget(next.Get());
}

void NPCAIControl::SetTarget(SceneObject* newTarget)
{
    if (!newTarget)
        return;
    if (isWayPoint)
        previousWayPoint = isWayPoint;
    target = newTarget;
    targetPosition = newTarget->Position();
    isWayPoint = newTarget->Get<WayPoint>();
    isFeed = newTarget->Get<Feed>();
    SetStoppingDistance(isWayPoint && isWayPoint->stoppingDistance > 0.0f ? isWayPoint->stoppingDistance
                                                                          : DefaultStopDistance);
    Debug(fmt::format("{} is travelling to : {}", Object().name, newTarget->name));
    NavMeshAgent* walker = Agent();
    if (walker && walker->IsOnNavMesh()) {
        walker->SetEnabled(true);
        walker->SetDestination(targetPosition);
        walker->isStopped = false;
    }
}

void NPCAIControl::SetDestination(const Vec3& point)
{
    targetPosition = point;
    target = nullptr;
    isWayPoint = nullptr;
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
    if (const std::optional<Vec3> at = FollowTarget(Agent(), target.Get()))
        targetPosition = *at;
}

void NPCAIControl::StopAnimal()
{
    if (NavMeshAgent* walker = Agent())
        walker->isStopped = true;
    target = nullptr;
    targetPosition = NullVector;
    Move({});
}

/// The legs jump a link that no ground joins; once across, the next one may be taken.
void NPCAIControl::CheckOffMeshLinks()
{
    NavMeshAgent* walker = Agent();
    const NavMeshLink* link = walker ? walker->CurrentOffMeshLink() : nullptr;
    if (!link) {
        EnterOFFMESH = false;
        return;
    }
    if (EnterOFFMESH)
        return;
    EnterOFFMESH = true;
    Debug(fmt::format("{} jumps across a link", Object().name));
    if (animal)
        animal->RequestJump();
}

} // namespace vorrel

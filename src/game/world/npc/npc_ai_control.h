#pragma once

#include "engine/base/event.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/update_from_ex.h"
#include "kits/locomotion/animal_locomotion.h"

#include <limits>

namespace vorrel {

class ActionZone;
class Feed;
class NPCRoot;
class WayPoint;

/// Steers an animal that walks on its own legs along a round of way points, standing at each as long as the point
/// says. Its agent only plans: the legs follow the way that the agent wants to go, at a walk when the goal is near, a
/// trot a little further and a run beyond. At an action zone it stops to do what the zone is for; it jumps or flies
/// the links that no ground joins, flies to points in the air and swims where the water takes it, steering by eye
/// while its agent rests. Every few seconds it looks for food of its kind nearby and goes for it instead; the round
/// is not taken up again.
class NPCAIControl : public UpdateFromEx {
public:
    static constexpr float CheckInterval = 3.0f;                            ///< Game seconds between looks for food.
    static constexpr Vec3 NullVector{std::numeric_limits<float>::lowest()}; ///< No position.
    static constexpr std::string_view flyTag = "Fly";                       ///< Of a link that is flown across.

    Ref<SceneObject> defaultTarget; ///< Taken at the start when `target` is unset.
    Ref<SceneObject> target;
    Ref<AnimalLocomotion> animal; ///< Found on the object.
    bool AutoSpeed = true;
    float ToTrot = 6.0f; ///< Metres: nearer than this it walks.
    float ToRun = 8.0f;  ///< Metres: nearer than this it trots, further off it runs.
    bool debug = false;

    Event<const Vec3&> OnTargetPositionArrived;
    Event<SceneObject&> OnTargetArrived;
    Event<> OnActionStart;
    Event<> OnActionEnd;
    Event<const std::string&> OnDebug; ///< Every debug line, whether or not `debug` is set.

    /// 1 walk, 2 trot, 3 run.
    int Gear() const { return gear; }
    float RemainingDistance() const { return remainingDistance; }
    bool IsWaiting() const { return isWaiting; }
    bool IsDoingAnAction() const { return DoingAnAction; }
    bool IsFlyingOffMesh() const { return isFlyingOffMesh; }
    bool IsFlyPending() const { return flyPending; }
    const Vec3& TargetPosition() const { return targetPosition; }
    const Feed* TargetFeed() const { return isFeed.Get(); }
    const WayPoint* NextWayPoint() const { return isWayPoint.Get(); }
    bool EnteredOffMeshLink() const { return EnterOFFMESH; }

    NavMeshAgent* Agent();
    bool AgentActive();
    bool TargetisMoving() const;
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float distance);

    /// Null is ignored.
    virtual void SetTarget(SceneObject* newTarget);
    virtual void SetDestination(const Vec3& point);
    virtual void UpdateTargetTransform();
    virtual void StopAnimal();
    virtual void AutomaticSpeed();
    virtual void CheckOffMeshLinks();
    virtual void WakeAnimal();
    virtual void OnAnimationChanged(AnimalLocomotion::Tag tag);

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override; ///< A rider takes over: the legs come down and stop what they were doing.
    virtual void StartAgent();

private:
    void FoodCheck();
    void AgentStep();
    void FreeMovement();
    void FlyOffMesh();
    void Arrive();
    void NextTargetCheck();
    void SetNextTarget();
    void AirCheck();
    bool NextIsAirPoint() const;
    void StartFlying();
    void RestoreAgent();
    void DisableAgent(AnimalLocomotion::Tag tag);
    Routine WaitToNextTarget(float time, Ref<SceneObject> next);
    Routine WakeAfter(float time);
    void Move(const Vec3& velocity);
    void Debug(const std::string& line);

    Ref<NPCRoot> nPCRoot;
    Ref<NavMeshAgent> agent;
    Ref<Feed> isFeed;
    Ref<ActionZone> isActionZone;
    Ref<WayPoint> isWayPoint;
    Ref<WayPoint> previousWayPoint;
    RoutineHandle WaitToNextTargetC;
    RoutineHandle wakeC;
    Vec3 targetPosition = NullVector;
    Vec3 TargetLastPosition = NullVector;
    Vec3 flyingTo; ///< The far end of the link that it flies across.
    float checkCounter = 0.0f;
    float remainingDistance = 0.0f;
    float stoppingDistance = 0.6f;
    float DefaultStopDistance = 0.6f;
    int gear = 1;
    bool EnterOFFMESH = false;
    bool DoingAnAction = false;
    bool EnterAction = false; ///< It has asked its legs for the zone's action, which may not have started yet.
    bool isWaiting = false;
    bool isFlyingOffMesh = false;
    bool flyPending = false;
    bool isStarted = false;
};

} // namespace vorrel

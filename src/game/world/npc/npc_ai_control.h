#pragma once

#include "engine/base/event.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/update_from_ex.h"
#include "kits/locomotion/animal_locomotion.h"

#include <limits>

namespace vorrel {

class Feed;
class NPCRoot;
class WayPoint;

/// Steers an animal that walks on its own legs along a round of way points, standing at each as long as the point
/// says. Its agent only plans: the legs follow the way that the agent wants to go, at a walk when the goal is near, a
/// trot a little further and a run beyond. Every few seconds it looks for food of its kind nearby and goes for it
/// instead; the round is not taken up again.
class NPCAIControl : public UpdateFromEx {
public:
    static constexpr float CheckInterval = 3.0f;                            ///< Game seconds between looks for food.
    static constexpr Vec3 NullVector{std::numeric_limits<float>::lowest()}; ///< No position.

    Ref<SceneObject> defaultTarget; ///< Taken at the start when `target` is unset.
    Ref<SceneObject> target;
    Ref<AnimalLocomotion> animal; ///< Found on the object.
    bool AutoSpeed = true;
    float ToTrot = 6.0f; ///< Metres: nearer than this it walks.
    float ToRun = 8.0f;  ///< Metres: nearer than this it trots, further off it runs.
    bool debug = false;

    Event<const Vec3&> OnTargetPositionArrived;
    Event<SceneObject&> OnTargetArrived;
    Event<const std::string&> OnDebug; ///< Every debug line, whether or not `debug` is set.

    /// 1 walk, 2 trot, 3 run.
    int Gear() const { return gear; }
    float RemainingDistance() const { return remainingDistance; }
    bool IsWaiting() const { return isWaiting; }
    const Vec3& TargetPosition() const { return targetPosition; }
    const Feed* TargetFeed() const { return isFeed.Get(); }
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

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
    virtual void StartAgent();

private:
    void FoodCheck();
    void AgentStep();
    void Arrive();
    void SetNextTarget();
    Routine WaitToNextTarget(float time, Ref<SceneObject> next);
    void Move(const Vec3& velocity);
    void Debug(const std::string& line);

    Ref<NPCRoot> nPCRoot;
    Ref<NavMeshAgent> agent;
    Ref<Feed> isFeed;
    Ref<WayPoint> isWayPoint;
    Ref<WayPoint> previousWayPoint;
    RoutineHandle WaitToNextTargetC;
    Vec3 targetPosition = NullVector;
    Vec3 TargetLastPosition = NullVector;
    float checkCounter = 0.0f;
    float remainingDistance = 0.0f;
    float stoppingDistance = 0.6f;
    float DefaultStopDistance = 0.6f;
    int gear = 1;
    bool EnterOFFMESH = false;
    bool isWaiting = false;
};

} // namespace vorrel

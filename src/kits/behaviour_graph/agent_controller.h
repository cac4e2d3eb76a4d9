#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace vorrel {

/// The legs of a behaviour graph: gives orders to the NavMeshAgent that its object must have.
class AgentController : public Component {
public:
    NavMeshAgent& Agent() const { return *agent; }
    /// On its object or below it; may be null.
    Animator* GetAnimator() const { return animator.Get(); }

    void MoveTo(const Vec3& point, float speed, float stoppingDistance = 0.0f);
    void CancelMove() { agent->ResetPath(); }
    bool HasArrived() const;

    /// Stands still, whatever it is told, until Resume.
    void Stop() { agent->isStopped = true; }
    void Resume() { agent->isStopped = false; }

    bool Warp(const Vec3& point) { return agent->Warp(point); }

    /// Turns about the vertical, as far as one frame at that many degrees a second goes.
    void TurnTowards(const Vec3& point, float angularSpeed);

protected:
    void OnCreated() override;

private:
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
};

} // namespace vorrel

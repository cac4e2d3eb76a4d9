#pragma once

#include "kits/behaviour_graph/agent_behaviour.h"

namespace vorrel {

/// Goes straight ahead, in m/s: a lunge or a charge.
class AgentApproach : public StateBehaviour {
public:
    explicit AgentApproach(float metresPerSecond) : speed(metresPerSecond) {}

protected:
    void OnStateUpdate() override;

private:
    float speed;
};

/// Drifts straight at the player, whatever is in the way, but only in the future.
class AgentApproachKoala : public StateBehaviour {
public:
    bool isEnabled = false; ///< Set it to drift in every era.

    explicit AgentApproachKoala(float metresPerSecond) : speed(metresPerSecond) {}

protected:
    void OnStart() override { FindTarget(); }
    void OnStateUpdate() override { Drift(0.0f); }

    void FindTarget();
    void Drift(float stopAt);

private:
    float speed;
    Ref<SceneObject> target;
};

/// The same up to a distance, and in every era with the music of a big enemy.
class AgentApproachSaru : public AgentApproachKoala {
public:
    AgentApproachSaru(float metresPerSecond, float stopAt) : AgentApproachKoala(metresPerSecond), minDistance(stopAt) {}

protected:
    void OnStateBegin() override;
    void OnStateUpdate() override { Drift(minDistance); }
    void OnStateEnd() override;

private:
    float minDistance;
};

/// Sets how fast the agent turns, in degrees a second, and how high it stands.
class AgentAngularSpeed : public AgentBehaviour {
public:
    explicit AgentAngularSpeed(float turnSpeed, float height = -0.2f) : speed(turnSpeed), baseOffset(height) {}

protected:
    void OnStateBegin() override;

private:
    float speed;
    float baseOffset;
};

} // namespace vorrel

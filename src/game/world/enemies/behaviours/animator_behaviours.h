#pragma once

#include "kits/behaviour_graph/agent_behaviour.h"

namespace vorrel {

/// A behaviour that works an animator: the one that is set, or else the one that the graph's object must have.
class AnimatorBehaviour : public StateBehaviour {
public:
    Ref<Animator> animator;

protected:
    void OnStart() override;
};

/// Moves the legs at the speed of the agent, which the graph's object must have, during its state only.
class AgentAnimation : public AnimatorBehaviour {
protected:
    void OnStateBegin() override { agent = Object().Get<NavMeshAgent>(); }
    void OnStateUpdate() override;

private:
    Ref<NavMeshAgent> agent;
};

/// Holds a bool at a value during its state, and leaves it at the opposite.
class AgentAnimatorSetBool : public AnimatorBehaviour {
public:
    AgentAnimatorSetBool(std::string parameter, bool value) : paramaterName(std::move(parameter)), enable(value) {}

protected:
    void OnStateBegin() override { animator->SetBool(paramaterName, enable); }
    void OnStateEnd() override { animator->SetBool(paramaterName, !enable); }

private:
    std::string paramaterName;
    bool enable;
};

class AgentAnimatorSetTrigger : public AnimatorBehaviour {
public:
    explicit AgentAnimatorSetTrigger(std::string trigger) : paramaterName(std::move(trigger)) {}

protected:
    void OnStateBegin() override { animator->SetTrigger(paramaterName); }

private:
    std::string paramaterName;
};

/// Plays the attack, with its root motion.
class AgentAttack : public AnimatorBehaviour {
protected:
    void OnStateBegin() override { SetAttacking(true); }
    void OnStateEnd() override { SetAttacking(false); }

private:
    void SetAttacking(bool isAttacking);
};

/// Takes hits without playing the flinch, which would cut an attack short.
class AgentUnflinching : public AnimatorBehaviour {
protected:
    void OnStateUpdate() override { animator->ResetTrigger("Hit"); }
};

class AgentRootMotion : public AnimatorBehaviour {
public:
    AgentRootMotion(bool atBegin, bool atEnd) : BeginActive(atBegin), EndActive(atEnd) {}

protected:
    void OnStateBegin() override { animator->applyRootMotion = BeginActive; }
    void OnStateEnd() override { animator->applyRootMotion = EndActive; }

private:
    bool BeginActive;
    bool EndActive;
};

/// Triggers an action on the agent controller's animator, and switches root motion for as long as its state lasts.
class AgentAction : public AgentBehaviour {
public:
    AgentAction(std::string trigger, bool rootMotion) : triggerName(std::move(trigger)), applyRootMotion(rootMotion) {}

protected:
    void OnStateBegin() override;
    void OnStateEnd() override;

private:
    std::string triggerName;
    bool applyRootMotion;
    bool hadRootMotion = false;
    Ref<Animator> animator;
};

} // namespace vorrel

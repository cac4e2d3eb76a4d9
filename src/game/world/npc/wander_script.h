#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/component.h"
#include "game/world/npc/npc_type.h"

#include <string>
#include <vector>

namespace vorrel {
class NPCRoot;
}

namespace vorrel::Pastora {

/// Something an animal does, and the animator bool that is set while it does it (none when empty).
struct AnimalState {
    std::string stateName = "New State";
    std::string animationBool;
};

struct IdleState : AnimalState {
    float minStateTime = 20.0f; ///< Game seconds.
    float maxStateTime = 40.0f;
    int stateWeight = 20;
};

struct MovementState : AnimalState {
    float maxStateTime = 40.0f; ///< The longest that one walk lasts.
    float moveSpeed = 3.0f;     ///< m/s.
    float turnSpeed = 120.0f;   ///< Degrees a second.
};

/// The brain of a park animal or of a character spawned for the day. It idles, wanders about its zone, walks its way
/// to school, chases the ball, and deals with other animals: it flees from stronger ones that it sees and hunts weaker
/// ones that it smells. Everything runs in routines, one activity at a time, and each ends by deciding on the next.
/// It never minds the player: a knock to its ragdoll only keeps it from starting anything while it is down.
class WanderScript : public Component {
public:
    CharacterState state = CharacterState::None;
    std::vector<IdleState> idleStates;
    std::vector<MovementState> movementStates;
    std::vector<AnimalState> attackingStates;
    std::vector<AnimalState> deathStates;
    std::vector<AnimalState> classState; ///< The first is sitting at a desk.

    std::string species = "NA";  ///< Animals of one species never flee from each other.
    float wanderZone = 10.0f;    ///< Metres about `origin`.
    int dominance = 1;           ///< Rank in the food chain.
    float awareness = 30.0f;     ///< Metres within which it sees a predator.
    float scent = 30.0f;         ///< Metres within which it smells prey.
    float stamina = 10.0f;       ///< Seconds of chasing or fleeing; without an agent, spent for good.
    float power = 10.0f;         ///< Damage of one blow.
    float toughness = 5.0f;      ///< Health.
    float maxToughness = 100.0f; ///< Taken from `toughness` when it is created.
    float agression = 0.0f;      ///< Percent chance to hunt smelled prey; above 0 it also fights back.
    float attackSpeed = 0.5f;    ///< Seconds between blows.
    float kickReach = 0.7f;      ///< Metres from a chased ball within which it kicks it on along its facing.
    float kickSpeed = 5.0f;      ///< m/s that a kick gives the ball.
    float kickLift = 1.5f;       ///< m/s upwards.
    bool territorial = false;    ///< Hunts its own species too.
    bool stealthy = false;       ///< Nobody notices it.
    bool constainedToWanderZone = false;
    std::vector<std::string> nonAgressiveTowards; ///< Species that it never hunts.
    bool logChanges = false;

    Ref<SceneObject> destination;     ///< Of a walk of the day, or the ball.
    Ref<SceneObject> nextDestination; ///< After the school gate.
    Ref<SceneObject> kickAt;          ///< Where its kicks send a chased ball; without it, along its own facing.
    float kickSpread = 2.5f;          ///< Metres to either side of `kickAt` that a kick may go.

    /// Every animal created, in order; one that has been destroyed tests false until the next is created.
    static const std::vector<Ref<WanderScript>>& AllAnimals() { return allAnimals; }

    float MaxDistance() const { return wanderZone; }
    void SetMaxDistance(float distance) { wanderZone = distance; }

    bool IsDead() const { return dead; }
    bool IsMoving() const { return moving; }
    bool IsAttacking() const { return attacking; }
    const Vec3& Origin() const { return origin; }

    void DecideNextState(bool wasIdle, bool firstState);
    void BeginIdleState(bool firstState);
    void BeginWanderState();
    void BeginGoDestination();
    void ChaseBall(SceneObject& ball);

    void RunAwayFromAnimal(WanderScript& predator);
    void NonNavMeshRunAwayFromAnimal(WanderScript& predator);
    void ChaseAnimal(WanderScript& prey);
    /// Its chaser says so.
    void BeginChase(WanderScript& chaser);
    void AttackAnimal(WanderScript& target);
    void EatAnimal(WanderScript& target) { AttackAnimal(target); }
    void GetAttacked(WanderScript& attacker);
    void TakeDamage(float damage);
    void Die();

    /// For the ragdoll's lose-balance and regain-balance events.
    void OnLoseBalance();
    void OnRegainBalance();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    enum class Playing { None, Idle, Movement, Attack, Class };

    Routine FirstDecision();
    Routine Settle();
    Routine DecideLater(bool wasIdle, bool firstState);
    Routine Idle(float seconds);
    Routine NavigationMove(Vec3 point, int gait);
    Routine SitInClass();
    /// Takes the agent back from the seat. A hunter's alarm stops every routine, the lesson's included, and the pupil
    /// would otherwise try to walk off with its agent still let go.
    void LeaveSeat();
    Routine FollowBall(Ref<SceneObject> ball, int gait);
    Routine NavigationFlight(Ref<WanderScript> predator, Vec3 goal, int gait);
    Routine TransformFlight(Ref<WanderScript> predator, int gait);
    Routine NavigationChase(Ref<WanderScript> prey, int gait);
    Routine TransformChase(Ref<WanderScript> prey, int gait);
    Routine AlarmCheck(Ref<WanderScript> chaser);
    Routine Attack(Ref<WanderScript> target);
    Routine TurnTo(Ref<WanderScript> attacker);

    void Note(std::string_view text, const WanderScript* other = nullptr) const;
    bool IsDown() const;
    bool CanPerceive(const WanderScript& other) const;
    WanderScript* FindPredator() const;
    WanderScript* FindPrey() const;
    int FastestGait() const;
    int SlowestGait() const;
    void SetPlayingBool(Playing array, int index, bool value) const;
    void Play(Playing array, int index);
    void ClearPlaying();
    void SetBool(const AnimalState& animalState, bool value) const;
    void StopAgent() const;
    void StopMoving();
    void StandStill();
    Vec3 RandomPointInZone() const;
    Vec3 FacingAwayFrom(const WanderScript& predator) const;
    void StepTowards(const Vec3& target, float moveSpeed);
    /// The next corner of the path to the target, or the target itself where no path is known.
    Vec3 WayTo(const Vec3& target) const;
    Vec3 KickDirection(const SceneObject& ball) const;

    static inline std::vector<Ref<WanderScript>> allAnimals;

    Ref<Animator> animator;
    Ref<NavMeshAgent> navMeshAgent;
    Ref<NPCRoot> root;
    Vec3 origin;
    int totalIdleStateWeight = 0;
    int currentState = 0;
    Playing playing = Playing::None;
    int originalDominance = 1;
    float originalScent = 30.0f;
    float originalAgression = 0.0f;
    bool dead = false;
    bool moving = false;
    bool isSeated = false; ///< Its agent is let go while it sits at its desk.
    RoutineHandle lesson;  ///< Sits until the lesson ends.
    bool useNavMesh = false;
    bool attacking = false;
    Vec3 targetLocation;
    float currentMoveSpeed = 0.0f;
    float currentTurnSpeed = 0.0f;
    std::int64_t activityFrame = -1; ///< When the last activity began.
    std::int64_t decisionFrame = -1;
};

} // namespace vorrel::Pastora

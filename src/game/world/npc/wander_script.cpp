/*
 * Decides what an animal does next and carries out its daily life: resting, wandering, walking to
 * a place, sitting in class and chasing a ball. DecideNextState picks an activity, a Begin or
 * Chase method sets the animation and starts a routine, and that routine normally ends in a new
 * decision, so control goes round in a loop. `playing` and `currentState` name the animation bool
 * that is set, and must be cleared before another is played. The list allAnimals is common to the
 * animals and is what they search for predators and prey.
 */
#include "game/world/npc/wander_script.h"

#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/world/npc/npc_root.h"

namespace vorrel::Pastora {
namespace {

constexpr float agentStoppingDistance = 0.2f;
constexpr float arrivalSlack = 0.1f;    ///< Metres beyond the stopping distance that still count as there.
constexpr float shortestMove = 0.1f;    ///< Seconds: a walk goes on at least this long, while its path settles.
constexpr float seatSpeed = 1.0f;       ///< m/s, the last steps onto a seat.
constexpr float seatTurnSpeed = 180.0f; ///< Degrees a second.
constexpr float seatedDistance = 0.05f;
constexpr float seatedAngle = 5.0f;
constexpr float ballWait = 2.0f;
constexpr float ballReached = 0.2f;
constexpr float kickRest = 0.6f; ///< Seconds after a kick before the same chaser kicks again.
constexpr float balanceWarpReach = 3.0f;

} // namespace

void WanderScript::OnCreated()
{
    // Having just one of the two kinds of state is enough. An animal with neither leaves before it
    // joins allAnimals, so the others do not find it.
    if (idleStates.empty() && movementStates.empty()) {
        LogError("{0} has no idle or movement states state.", Object().name);
        SetEnabled(false);
        return;
    }
    totalIdleStateWeight = 0;
    for (const IdleState& idle : idleStates)
        totalIdleStateWeight += idle.stateWeight;
    origin = Object().Position();
    animator = Object().GetInChildren<Animator>();
    navMeshAgent = Object().Get<NavMeshAgent>();
    originalDominance = dominance;
    originalScent = scent;
    originalAgression = agression;
    if (navMeshAgent) {
        useNavMesh = true;
        navMeshAgent->stoppingDistance = agentStoppingDistance;
    }
    // Those of an earlier scene are long gone; the living keep their order.
    std::erase_if(allAnimals, [](const Ref<WanderScript>& animal) { return !animal; });
    // The order in this list matters: both searches take the first match, not the nearest.
    allAnimals.emplace_back(*this);
    maxToughness = toughness;
}

void WanderScript::OnFirstFrame()
{
    // The search starts from the topmost object, since the NPCRoot may lie above this one or in
    // another branch. Without one, the animal never counts as down.
    SceneObject* top = &Object();
    while (top->Parent())
        top = top->Parent();
    root = top->GetInChildren<NPCRoot>();
    if (!root)
        LogError("NPCRootが設定されていません {}", Object().name);
    StartRoutine(FirstDecision());
}

Routine WanderScript::FirstDecision()
{
    // Half of them wait a second, so that a herd placed at once does not move as one.
    co_await Seconds{float(Random().Range(0, 200) / 100)};
    DecideNextState(false, true);
}

Routine WanderScript::Settle()
{
    // Two activities never begin in one frame: a chain of them that ends at once (a flight on no stamina, a chase
    // that starts at its goal) would otherwise go round without end.
    if (activityFrame == Time().Frame())
        co_await NextFrame{};
    // Noted after the wait, so that it holds the frame in which the activity really begins.
    activityFrame = Time().Frame();
}

Routine WanderScript::DecideLater(bool wasIdle, bool firstState)
{
    co_await NextFrame{};
    DecideNextState(wasIdle, firstState);
}

void WanderScript::Note(std::string_view text, const WanderScript* other) const
{
    if (logChanges)
        Log("{}: {}", Object().name, other ? fmt::format(fmt::runtime(text), other->Object().name) : std::string(text));
}

bool WanderScript::IsDown() const
{
    return root && root->IsDown();
}

// The branches stand in order of rank: lying knocked down, the ball, flight, the hunt, a place to
// go, and last wandering or rest. `wasIdle` makes the last two alternate: a finished rest leads to
// a walk, anything else to a rest.
void WanderScript::DecideNextState(bool wasIdle, bool firstState)
{
    if (dead || !IsActiveAndEnabled())
        return;
    // A second decision in one frame is put off to the next with the same arguments. Activities
    // that end at once would otherwise call each other without end.
    if (decisionFrame == Time().Frame()) {
        StartRoutine(DecideLater(wasIdle, firstState));
        return;
    }
    decisionFrame = Time().Frame();
    attacking = false;
    if (state != CharacterState::InClass) {
        // The state may have been changed while the lesson's routine was stopped; the agent is
        // then switched on again here.
        LeaveSeat();
    } else if (isSeated && !lesson.IsRunning()) {
        // Sits on: with the lesson's routine stopped, nothing would end the lesson.
        ClearPlaying();
        Play(Playing::Class, 0);
        lesson = StartRoutine(SitInClass());
        return;
    }

    if (!firstState && IsDown()) {
        Note("倒れている時、吹っ飛んでいる時は行動しない");
        BeginIdleState(false);
    } else if (EnumExtend::isChaseState(state) && destination) {
        Note("ボールを追いかけます");
        ChaseBall(*destination);
    } else if (WanderScript* predator = !EnumExtend::isPeace(state) && awareness > 0.0f ? FindPredator() : nullptr) {
        Note("Found predator ({}), running away.", predator);
        if (useNavMesh)
            RunAwayFromAnimal(*predator);
        else
            NonNavMeshRunAwayFromAnimal(*predator);
    } else if (WanderScript* prey = !EnumExtend::isPeace(state) && dominance >= 1 ? FindPrey() : nullptr) {
        Note("Found prey ({}), chasing.", prey);
        ChaseAnimal(*prey);
    } else if (EnumExtend::isGoDestination(state) && destination) {
        Note("Go To Destination.");
        BeginGoDestination();
    } else if (wasIdle && !movementStates.empty()) {
        Note("Wandering.");
        BeginWanderState();
    } else if (!idleStates.empty()) {
        Note("Idling.");
        BeginIdleState(firstState);
    } else {
        BeginWanderState();
    }
}

bool WanderScript::CanPerceive(const WanderScript& other) const
{
    return &other != this && !other.stealthy && other.IsActiveAndEnabled();
}

// Returns the first match in the list. Dominance has to be strictly greater, so equals do not flee
// from each other.
WanderScript* WanderScript::FindPredator() const
{
    for (const Ref<WanderScript>& animal : allAnimals) {
        if (animal && !animal->dead && CanPerceive(*animal) && animal->species != species &&
            animal->dominance > dominance && Distance(animal->Object().Position(), Object().Position()) <= awareness)
            return animal.Get();
    }
    return nullptr;
}

// Animals of equal dominance can be prey, and those of its own species as well when it is
// territorial. Species listed in nonAgressiveTowards are left out.
WanderScript* WanderScript::FindPrey() const
{
    for (const Ref<WanderScript>& animal : allAnimals) {
        // A carcass is no prey: a hunter would stand over it for good.
        if (!animal || animal->dead || !CanPerceive(*animal) || (animal->species == species && !territorial) ||
            animal->dominance > dominance || std::ranges::count(nonAgressiveTowards, animal->species) > 0 ||
            Distance(animal->Object().Position(), Object().Position()) > scent)
            continue;
        // Each candidate gets its own draw: an agression of 30 accepts draws from 0 to 30, and one
        // of 99 or more accepts them all. After a failed draw the search goes on to the next
        // animal.
        if (agression >= float(Random().Range(0, 100)))
            return animal.Get();
    }
    return nullptr;
}

// Of equal speeds the earlier gait wins. The result is -1 without movement states, which callers
// must test before they use it as an index.
int WanderScript::FastestGait() const
{
    int fastest = movementStates.empty() ? -1 : 0;
    for (int i = 1; i < int(movementStates.size()); ++i) {
        if (movementStates[i].moveSpeed > movementStates[fastest].moveSpeed)
            fastest = i;
    }
    return fastest;
}

int WanderScript::SlowestGait() const
{
    int slowest = movementStates.empty() ? -1 : 0;
    for (int i = 1; i < int(movementStates.size()); ++i) {
        if (movementStates[i].moveSpeed < movementStates[slowest].moveSpeed)
            slowest = i;
    }
    return slowest;
}

void WanderScript::SetBool(const AnimalState& animalState, bool value) const
{
    if (animator && !animalState.animationBool.empty())
        animator->SetBool(animalState.animationBool, value);
}

/// Sets or clears the bool of one state, by the array that it is in; an index out of its array changes nothing.
void WanderScript::SetPlayingBool(Playing array, int index, bool value) const
{
    const auto set = [&](const auto& states) {
        if (index >= 0 && index < int(states.size()))
            SetBool(states[std::size_t(index)], value);
    };
    if (array == Playing::Idle)
        set(idleStates);
    else if (array == Playing::Movement)
        set(movementStates);
    else if (array == Playing::Attack)
        set(attackingStates);
    else if (array == Playing::Class)
        set(classState);
}

// Does not clear the bool played before. ClearPlaying has to come first, or the old bool stays set
// with nothing left to remember it.
void WanderScript::Play(Playing array, int index)
{
    playing = array;
    currentState = index;
    SetPlayingBool(array, index, true);
}

void WanderScript::ClearPlaying()
{
    SetPlayingBool(playing, currentState, false);
    // A second call then changes nothing. currentState is kept, because BeginIdleState still reads
    // it.
    playing = Playing::None;
}

// The agent keeps its destination and stays enabled, so NavigationMove can still read the
// remaining distance afterwards. The next walk must set both speeds again.
void WanderScript::StopAgent() const
{
    if (navMeshAgent) {
        navMeshAgent->speed = 0.0f;
        navMeshAgent->angularSpeed = 0.0f;
    }
}

void WanderScript::StopMoving()
{
    // Its own position as the destination ends the old path, so the agent does not take it up
    // again when its speed returns.
    if (useNavMesh && navMeshAgent && navMeshAgent->IsOnNavMesh())
        navMeshAgent->SetDestination(Object().Position());
    targetLocation = Object().Position();
}

/// Stops whatever it was doing and stands there.
void WanderScript::StandStill()
{
    if (moving) {
        StopMoving();
        moving = false;
    }
    ClearPlaying();
}

Vec3 WanderScript::RandomPointInZone() const
{
    const Vec3 offset = Random().InsideUnitSphere() * wanderZone;
    // The sphere is flattened onto the animal's own height, so the point lies at most wanderZone
    // from the origin over the ground, and more often near the middle than the edge. It is not
    // checked against the navigation mesh.
    return {origin.x + offset.x, Object().Position().y, origin.z + offset.z};
}

void WanderScript::BeginIdleState(bool firstState)
{
    StopAgent();
    if (idleStates.empty()) {
        BeginWanderState();
        return;
    }
    ClearPlaying();
    // At the start the idle state already set in currentState is kept, brought into range if need
    // be. The same happens when all the weights are 0.
    int chosen = std::clamp(currentState, 0, int(idleStates.size()) - 1);
    if (!firstState && totalIdleStateWeight > 0) {
        // A draw by weight: with weights 20, 30 and 50, a draw of 35 passes the first and leaves
        // 15, which is below 30, so the second is chosen. The loop stops at the last state at the
        // latest.
        int draw = Random().Range(0, totalIdleStateWeight);
        for (chosen = 0; chosen < int(idleStates.size()) - 1 && draw >= idleStates[chosen].stateWeight; ++chosen)
            draw -= idleStates[chosen].stateWeight;
    }
    const IdleState& idle = idleStates[chosen];
    Play(Playing::Idle, chosen);
    // The bounds are hundredths of a second. With a minimum of 4 and a maximum of 9, the first
    // rest lasts between 0.5 and 4 seconds, later ones between 4 and 9.
    const float seconds = firstState ? Random().Range(50.0f, idle.minStateTime * 100.0f) / 100.0f
                                     : Random().Range(idle.minStateTime * 100.0f, idle.maxStateTime * 100.0f) / 100.0f;
    StartRoutine(Idle(seconds));
}

Routine WanderScript::Idle(float seconds)
{
    co_await Settle();
    moving = false;
    co_await Seconds{seconds};
    ClearPlaying();
    // Passing true for `wasIdle` is what lets a walk follow the rest.
    DecideNextState(true, false);
}

void WanderScript::BeginWanderState()
{
    const int gait = SlowestGait();
    if (gait < 0)
        return;
    const Vec3 point = RandomPointInZone();
    ClearPlaying();
    Play(Playing::Movement, gait);
    if (useNavMesh)
        StartRoutine(NavigationMove(point, gait));
    else
        LogError("navMeshが設定されていないよ〜");
}

void WanderScript::BeginGoDestination()
{
    const int gait = SlowestGait();
    if (gait < 0 || !destination)
        return;
    ClearPlaying();
    Play(Playing::Movement, gait);
    if (useNavMesh)
        StartRoutine(NavigationMove(destination->Position(), gait));
    else
        LogError("navMeshが設定されていないよ〜");
}

Routine WanderScript::NavigationMove(Vec3 point, int gait)
{
    co_await Settle();
    const MovementState& walk = movementStates[gait];
    moving = true;
    navMeshAgent->speed = walk.moveSpeed;
    navMeshAgent->angularSpeed = walk.turnSpeed;
    navMeshAgent->SetDestination(point);
    float elapsed = 0.0f;
    for (bool first = true;; first = false) {
        if (!first && IsDown())
            break;
        // While the path is still being worked out, the remaining distance says nothing about
        // arrival, so the walk counts as under way.
        const bool underway = !navMeshAgent->IsOnNavMesh() || navMeshAgent->IsPathPending() ||
                              navMeshAgent->RemainingDistance() > navMeshAgent->stoppingDistance ||
                              elapsed < shortestMove;
        // Off the mesh it would never arrive: the time limit holds there too.
        if (!underway || elapsed >= walk.maxStateTime)
            break;
        elapsed += Time().Delta();
        co_await NextFrame{};
    }
    StopAgent();
    ClearPlaying();

    // Judged afresh, because the loop also ends on a fall or on the time limit. The slack adds to
    // the stopping distance: 0.2 and 0.1 make 0.3 m.
    const bool arrived = navMeshAgent->IsOnNavMesh() && !navMeshAgent->IsPathPending() &&
                         navMeshAgent->RemainingDistance() <= navMeshAgent->stoppingDistance + arrivalSlack;
    if (state == CharacterState::GoSchool && arrived) {
        Note("校門到着");
        state = CharacterState::GoMyDesk;
        // The gate is reached, so the desk moves up as the destination before the next decision
        // reads it.
        destination = nextDestination;
        nextDestination = nullptr;
        DecideNextState(false, false);
    } else if (state == CharacterState::GoMyDesk && arrived) {
        Note("座席到着");
        state = CharacterState::InClass;
        Play(Playing::Class, 0);
        // No decision follows here: the lesson's routine is in charge until class is over.
        lesson = StartRoutine(SitInClass());
    } else {
        // A walk that did not arrive leaves state and destination as they were, so the next
        // decision can set out for the same place again.
        DecideNextState(false, false);
    }
}

Routine WanderScript::SitInClass()
{
    // The seat is off the walkable ground: the agent lets go of the body until the lesson ends.
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(false);
        // Records that the seat, and nothing else, switched the agent off; LeaveSeat relies on it.
        isSeated = true;
    }
    while (destination) {
        SceneObject& seat = *destination;
        const float step = Time().Delta();
        // Position and rotation close in together, and both must be near enough before the loop
        // ends. From 1 m away the steps take about one second.
        Object().SetPosition(MoveTowards(Object().Position(), seat.Position(), seatSpeed * step));
        Object().SetRotation(RotateTowards(Object().Rotation(), seat.Rotation(), seatTurnSpeed * step));
        if (Distance(Object().Position(), seat.Position()) < seatedDistance &&
            Angle(Object().Rotation(), seat.Rotation()) < seatedAngle)
            break;
        co_await NextFrame{};
    }
    // Cleared once seated, so a lesson that is started again skips the approach and goes straight
    // to waiting.
    destination = nullptr;
    // This routine does not end the lesson itself; it waits for the state to be changed elsewhere.
    while (state == CharacterState::InClass)
        co_await NextFrame{};
    ClearPlaying();
    LeaveSeat();
    DecideNextState(false, false);
}

void WanderScript::LeaveSeat()
{
    // The flag is cleared as it is read, so repeated calls do nothing, and an agent that was
    // disabled for another reason is left alone.
    if (std::exchange(isSeated, false) && navMeshAgent)
        navMeshAgent->SetEnabled(true);
}

void WanderScript::ChaseBall(SceneObject& ball)
{
    const int gait = FastestGait();
    if (gait < 0)
        return;
    ClearPlaying();
    Play(Playing::Movement, gait);
    StartRoutine(FollowBall(ball, gait));
}

Routine WanderScript::FollowBall(Ref<SceneObject> ball, int gait)
{
    co_await Settle();
    co_await Seconds{ballWait};
    const MovementState& run = movementStates[gait];
    moving = true;
    currentMoveSpeed = run.moveSpeed;
    currentTurnSpeed = run.turnSpeed;
    // Set back by one rest, so the first kick is allowed even when the clock still reads 0.
    float lastKick = -kickRest;
    // The body is moved by hand; the agent only finds the way round a hedge or a wall between it and the ball.
    StopAgent();
    // Comparing with the destination ends the chase as soon as the animal is given something else
    // to go to.
    while (ball && destination == ball && EnumExtend::isChaseState(state) &&
           Distance(Object().Position(), ball->Position()) > ballReached) {
        targetLocation = ball->Position();
        // A fallen chaser stands out its time inside the loop and goes on after the ball once it
        // is up, without a new decision.
        if (!IsDown()) {
            StepTowards(WayTo(targetLocation), run.moveSpeed);
            // Moved by hand, the body never shoves the ball itself: a chaser that gets to it kicks it on.
            if (Time().Now() - lastKick >= kickRest && Distance(Object().Position(), targetLocation) <= kickReach) {
                if (auto* body = ball->Get<Rigidbody>()) {
                    body->AddForce(KickDirection(*ball) * kickSpeed + axis::up * kickLift, ForceMode::VelocityChange);
                    // Noted only after a real kick. Without the rest, a chaser near the ball would
                    // add speed to it on every frame.
                    lastKick = Time().Now();
                }
            }
        }
        co_await NextFrame{};
    }
    targetLocation = {};
    ClearPlaying();
    DecideNextState(false, false);
}

Vec3 WanderScript::WayTo(const Vec3& target) const
{
    if (!useNavMesh || !navMeshAgent || !navMeshAgent->IsOnNavMesh())
        return target;
    // Relies on StopAgent having set the speeds to 0: the agent plans the path but does not walk
    // it, while StepTowards moves the body.
    navMeshAgent->SetDestination(target);
    return navMeshAgent->SteeringTarget().value_or(target);
}

Vec3 WanderScript::KickDirection(const SceneObject& ball) const
{
    if (kickAt) {
        // A random point to either side of the mark, along its right-hand axis, so that kicks do
        // not all take one line.
        const Vec3 aim = kickAt->Position() + kickAt->Right() * Random().Range(-kickSpread, kickSpread);
        const Vec3 way = Normalized(Horizontal(aim - ball.Position()));
        // A ball lying right at the aim gives no direction; the kick then goes where the chaser
        // faces.
        if (Length(way) > 0.0f)
            return way;
    }
    return Horizontal(Object().Forward());
}

/// Forward along its own facing, turning towards the target: faster the longer it keeps at it.
void WanderScript::StepTowards(const Vec3& target, float moveSpeed)
{
    const float step = Time().Delta();
    SceneObject& body = Object();
    // The step is taken before the turn, so the body walks in a curve rather than straight at a
    // target beside it.
    body.SetPosition(body.Position() + body.Forward() * (moveSpeed * step));
    const Vec3 way = Horizontal(target - body.Position());
    // A share of the remaining angle, not a fixed number of degrees: a turn speed of 120 and a
    // frame of 0.02 s give 0.24, about a quarter of it. The share is capped at 1, so the turn does
    // not overshoot.
    if (Length(way) > 1e-4f)
        body.SetRotation(Slerp(body.Rotation(), LookRotation(way), std::min(1.0f, step * currentTurnSpeed / 10.0f)));
    // Grows by one for each second of movement. Each activity starts it again from the turn speed
    // of its gait.
    currentTurnSpeed += step;
}

void WanderScript::OnLoseBalance()
{
    Note("navmeshagent lose balance");
    StopAgent();
    // The agent no longer writes its position to the object, which would pull against the fall.
    if (navMeshAgent)
        navMeshAgent->updatePosition = false;
}

void WanderScript::OnRegainBalance()
{
    Note("navmeshagent regain balance");
    if (!navMeshAgent)
        return;
    navMeshAgent->updatePosition = true;
    // The agent may have stayed behind during the fall, so it is set down on the nearest walkable
    // point within 3 m. If there is none, it is not moved. Its speeds stay at 0 until an activity
    // sets them.
    if (const auto ground = NavMeshSurface::NearestPoint(Object().Position(), balanceWarpReach))
        navMeshAgent->Warp(*ground);
}

} // namespace vorrel::Pastora

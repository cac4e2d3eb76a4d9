/*
 * Alternates between two routines, a chase and an idle wait, and each ends by calling
 * DecideNextState, which starts the next. The choice rests on the nearest feed that the manager
 * reports for the character's kind. A chase steers the agent and the running animation, and shares
 * the feed with the eater on the same object, whose bites in turn hold the agent still.
 */
#include "game/world/npc/npc_ai_base.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "game/world/npc/emotion_manager.h"
#include "game/world/npc/feed.h"
#include "game/world/npc/npc_eat.h"
#include "game/world/npc/npc_manager.h"
#include "game/world/npc/npc_root.h"

namespace vorrel {
namespace {

constexpr const char* runningBool = "isRunning";
constexpr float stopShortOfFood = 2.0f; ///< Metres: it halts before the food rather than on it, and reaches out.

} // namespace

void NPCAIBase::OnFirstFrame()
{
    if (!nPCRoot)
        nPCRoot = Object().Get<NPCRoot>();
    DecideNextState();
}

void NPCAIBase::SetState(NPCState newState)
{
    state = newState;
    Log("{}:{}", Object().name, EnumName(state));
}

void NPCAIBase::DecideNextState()
{
    // Without a root no routine is started and no later decision is scheduled, so the cycle stops
    // here.
    if (!nPCRoot)
        return;
    // Food that goes at the moment it is found would have this decide again and again within one frame.
    if (decisionFrame == Time().Frame()) {
        After(Seconds{0.0f}, [this] { DecideNextState(); });
        return;
    }
    decisionFrame = Time().Frame();
    const NPCManager* manager = NPCManager::Instance();
    const Puppet* body = nPCRoot->GetPuppet();
    const Vec3 from = body ? body->Object().Position() : Object().Position();
    chasingFeed = manager ? manager->NearestFeed(nPCRoot->npcType, from) : nullptr;
    if (chasingFeed)
        ChaseFeedState();
    else
        NormalState();
}

void NPCAIBase::ChaseFeedState()
{
    SetState(NPCState::ChaseFeed);
    if (nPCRoot->head)
        EmotionManager::PlayEmotion(EmotionType::Food, *nPCRoot->head, true);
    if (auto* eater = Object().Get<NPCEat>())
        eater->target = chasingFeed;
    // The interrupt holds its own Ref rather than reading the member, so this chase ends when this
    // very food goes, whatever chasingFeed points to by then.
    const Ref<Feed> feed = chasingFeed;
    StartRoutine(Chase(
        chasingFeed->Object(), [feed] { return !feed; }, [this] { DecideNextState(); }));
}

void NPCAIBase::NormalState()
{
    SetState(NPCState::Normal);
    StartRoutine(Idle());
}

Routine NPCAIBase::Chase(Ref<SceneObject> target, std::function<bool()> interrupt, std::function<void()> onComplete)
{
    Animator* animator = nPCRoot->GetAnimator();
    NavMeshAgent* agent = nPCRoot->GetAgent();
    if (animator)
        animator->SetBool(runningBool, true);
    if (agent) {
        agent->speed = nPCRoot->runSpeed;
        agent->angularSpeed = nPCRoot->turnSpeed;
        // The larger value wins: an agent set to 0.5 gets 2, one set to 3 keeps 3.
        agent->stoppingDistance = std::max(agent->stoppingDistance, stopShortOfFood);
    }
    const NPCEat* eater = Object().Get<NPCEat>();
    while (true) {
        // This test comes before the target is used in each pass, because the food can vanish
        // during the wait for the next frame.
        if (interrupt() || !target) {
            if (animator)
                animator->SetBool(runningBool, false);
            // The last pass may have left the agent stopped for a bite or a fall, which would hold
            // up the next chase.
            if (agent)
                agent->isStopped = false;
            onComplete();
            co_return;
        }
        if (agent) {
            // It stands still while it bites.
            agent->isStopped = (eater && eater->IsEating()) || nPCRoot->IsDown();
            if (!nPCRoot->IsDown() && agent->IsOnNavMesh())
                agent->SetDestination(target->Position());
        }
        co_await NextFrame{};
    }
}

Routine NPCAIBase::Idle()
{
    co_await Seconds{idleTime};
    DecideNextState();
}

} // namespace vorrel

/*
 * Watches the distance from head to target and starts a bite when it is short enough. A bite runs
 * as timed tweens of the head, and of the jaw if there is one, with the animator off; at its end
 * the food is told that it was eaten. The eating flag keeps bites from overlapping.
 */
#include "game/world/npc/npc_eat.h"

#include "game/world/npc/emotion_manager.h"
#include "game/world/npc/feed.h"
#include "game/world/npc/npc_root.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr Vec3 aboveFood{0.0f, 0.5f, 0.0f};
constexpr float stretchedHeadScale = 2.0f;

} // namespace

void NPCEat::OnFirstFrame()
{
    if (!nPCRoot)
        nPCRoot = Object().Get<NPCRoot>();
    if (SceneObject* head = nPCRoot ? nPCRoot->head.Get() : nullptr) {
        // The resting pose is taken once, before any bite, so repeated bites return to it and
        // can't add up.
        initailScale = head->LocalScale();
        initialPosition = head->LocalPosition();
    }
    if (jaw)
        initialJawRot = jaw->LocalEulerAngles();
}

void NPCEat::UpdateMe()
{
    if (!target || eating || !nPCRoot || !nPCRoot->head)
        return;
    if (Distance(nPCRoot->head->Position(), target->Object().Position()) < reach)
        Eat(*target);
}

void NPCEat::Eat(Feed& feed)
{
    if (!nPCRoot || !nPCRoot->head)
        return;
    eating = true;
    nPCRoot->Init();
    if (Animator* animator = nPCRoot->GetAnimator())
        animator->SetEnabled(false);
    StartRoutine(Bite(feed));
    if (jaw)
        StartRoutine(MoveJaw());
}

Routine NPCEat::Bite(Ref<Feed> feed)
{
    SceneObject& head = *nPCRoot->head;
    tween::Move(head, feed->Object().Position() + aboveFood, stretchTime);
    tween::Scale(head, initailScale * stretchedHeadScale, stretchTime);
    // The wait covers stretch and chewing, 1 + 2 = 3 seconds; the way back adds one more, four in
    // all.
    co_await Seconds{stretchTime + chewTime};
    tween::LocalMove(head, initialPosition, stretchTime);
    tween::Scale(head, initailScale, stretchTime);
    co_await Seconds{stretchTime};

    if (Animator* animator = nPCRoot->GetAnimator())
        animator->SetEnabled(true);
    eating = false;
    // Another eater may have finished the food meanwhile; then this bite comes to nothing.
    if (feed && feed->EatCount > 0) {
        feed->Eaten(*nPCRoot);
        if (nPCRoot->head)
            EmotionManager::PlayEmotion(EmotionType::Food, *nPCRoot->head, false);
    }
}

/// Opens on the way to the food and shuts on it.
Routine NPCEat::MoveJaw()
{
    tween::LocalRotate(*jaw, Euler(JawOpenMouse), stretchTime);
    co_await Seconds{stretchTime};
    // The jaw may have gone during the wait, so it is tested again.
    if (jaw)
        tween::LocalRotate(*jaw, Euler(initialJawRot), stretchTime);
}

} // namespace vorrel

/*
 * Runs two tracks that meet in isRescued. The Trapped routine burns the victim at intervals, while
 * UpdateMe watches for the fire to go out or the head to move far enough. Free sets the flag,
 * which ends the burning at its next check, and starts the thanks.
 */
#include "game/world/fires/fire_victim.h"

#include "game/world/fires/fire.h"
#include "game/world/npc/emotion_manager.h"
#include "game/world/npc/npc_root.h"
#include "game/world/npc/popular_rating_manager.h"

namespace vorrel {

void FireVictim::OnCreated()
{
    UpdateFromEx::OnCreated();
    nPCRoot = Object().GetInParents<NPCRoot>();
    if (!nPCRoot)
        nPCRoot = Object().GetInChildren<NPCRoot>(Inactive::Include);
    initialPosition = nPCRoot && nPCRoot->head ? nPCRoot->head->Position() : Object().Position();
}

bool FireVictim::IsAlive() const
{
    return nPCRoot && !nPCRoot->IsDead();
}

void FireVictim::StartFire(Fire* trappedBy)
{
    fire = trappedBy;
    // Remembered apart from the reference, which reads as null both when the fire has gone and
    // when none was given; only the first may count as a rescue.
    isTrapped = trappedBy != nullptr;
    if (nPCRoot && nPCRoot->head)
        initialPosition = nPCRoot->head->Position(); // Where the building shows it, should it have been moved.
    StartRoutine(Trapped());
}

Routine FireVictim::Trapped()
{
    // Waiting first means that a victim freed within the first 3 s takes no burn at all.
    co_await Seconds{burnInterval};
    while (!isRescued && IsAlive()) {
        if (auto* rating = PopularRatingManager::Instance())
            rating->AddRating(*nPCRoot, burnRating);
        nPCRoot->Damage(burnDamage);
        co_await Seconds{burnInterval};
    }
}

void FireVictim::UpdateMe()
{
    if (isRescued || !nPCRoot || !nPCRoot->head)
        return;
    // Put out, the fire no longer holds it: the fire fighter has saved it.
    const bool isPutOut = isTrapped && !fire && IsAlive();
    if (isPutOut || Distance(nPCRoot->head->Position(), initialPosition) > rescueDistance)
        Free();
}

void FireVictim::Free()
{
    // Set before the routine starts, so that UpdateMe returns early from now on and the thanks
    // begin only once.
    isRescued = true;
    StartRoutine(Thank());
}

Routine FireVictim::Thank()
{
    for (int time = 0; time < thanks && IsAlive(); ++time) {
        if (nPCRoot->head)
            EmotionManager::PlayEmotion(EmotionType::Love, *nPCRoot->head, true);
        co_await Seconds{thanksInterval};
    }
}

} // namespace vorrel

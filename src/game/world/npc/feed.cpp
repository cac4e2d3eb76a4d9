/*
 * Announces itself to the NPC manager on creation and reports back when the last bite is taken.
 * OnCreated records the scale and count against which Eaten measures each bite.
 */
#include "game/world/npc/feed.h"

#include "game/world/npc/npc_manager.h"
#include "game/world/npc/npc_root.h"

namespace vorrel {

void Feed::OnCreated()
{
    UpdateFromEx::OnCreated();
    if (NPCManager* manager = NPCManager::Instance())
        manager->NewFeed(*this);
    initialScale = Object().LocalScale();
    MaxEatCount = float(EatCount);
}

void Feed::Eaten(NPCRoot& npc)
{
    // Two last bites in one frame must not take it below nothing.
    if (EatCount <= 0)
        return;
    --EatCount;
    // Worked out from the initial scale, so the shrinking is even: after 3 of 10 bites it stands
    // at 0.7.
    if (MaxEatCount > 0.0f)
        Object().SetLocalScale(initialScale * (float(EatCount) / MaxEatCount));
    // Negative damage is what heals.
    npc.Damage(-float(recoveryLife));

    const float growth = 1.0f + fatSize;
    SceneObject* animated = npc.GetAnimator() ? &npc.GetAnimator()->Object() : nullptr;
    SceneObject* ragdoll = npc.GetPuppet() ? &npc.GetPuppet()->Object() : nullptr;
    if (animated)
        animated->SetLocalScale(animated->LocalScale() * growth);
    // One object in both roles must grow once, by 1.5, not twice to 2.25.
    if (ragdoll && ragdoll != animated)
        ragdoll->SetLocalScale(ragdoll->LocalScale() * growth);

    if (EatCount == 0) {
        if (NPCManager* manager = NPCManager::Instance())
            manager->EatFeed(*this);
        Object().DestroyLater();
    }
}

} // namespace vorrel

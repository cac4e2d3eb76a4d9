#include "game/player/health/dead_collider.h"

#include "game/player/combat/effect_manager.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/ui_manager.h"

namespace vorrel {

void DeadCollider::OnTriggerEnter(Collider& other)
{
    if (!other.Object().Get<VHitbox>())
        return;
    Log("DeadColliderに触れた。");
    // A splash, and the screen comes up from black on the drop: the way back in, not a jump cut that looks like a
    // fault.
    EffectManager::EffectPlay(EffectType::FlyEffect, other.Object().Position());
    if (const UIManager* hud = UIManager::Instance(); hud && hud->FadeIn)
        hud->FadeIn->FadeInStart();
    VorrelManager::Instance()->SetPosition_Air();
}

} // namespace vorrel

/*
 * Waits for the enemy's Died event, then retires the body in two stages: hit boxes and leg
 * animation stop at once, animator and rig only after the fall.
 */
#include "game/world/enemies/enemy_corpse.h"

#include "game/world/enemies/agent_animation_controller.h"
#include "game/world/enemies/enemy_hit_box.h"
#include "game/world/enemy_manager.h"
#include "kits/puppet/puppet.h"

namespace vorrel {

void EnemyCorpse::OnCreated()
{
    // Used unchecked, so an EnemyController must sit on the same object.
    enemy = Object().Get<EnemyController>();
    enemy->Died.Add(*this, [this] { StartRoutine(LayToRest()); });
}

Routine EnemyCorpse::LayToRest()
{
    for (const EnemyHitBox* hitBox : Object().GetAllInChildren<EnemyHitBox>())
        hitBox->Object().SetActive(false);
    if (auto* legs = Object().Get<AgentAnimationController>())
        legs->SetEnabled(false);

    co_await Seconds{fallingTime};
    if (enemy->animator)
        enemy->animator->SetEnabled(false);
    // Frozen any earlier, the body would stop in mid-fall.
    if (enemy->ragdollRig)
        enemy->ragdollRig->Freeze();
    EnemyManager::EnemyDied(Object());
}

} // namespace vorrel

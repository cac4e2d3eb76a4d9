/*
 * Holds a state until enough hits have come in or its time is up. It listens to the enemy's
 * Attacked event only between begin and end, so hits taken in other states do not count.
 */
#include "game/world/enemies/behaviours/agent_get_damage.h"

#include "engine/time/clock.h"
#include "game/ui/boss_hp_manager.h"
#include "kits/behaviour_graph/behaviour_graph.h"

namespace vorrel {
namespace {

constexpr Seconds bossBarTime{2.0f};

} // namespace

void AgentGetDamage::OnStateBegin()
{
    lastAttackedTime = Time().Now();
    if (enemyController)
        enemyController->Attacked.Add(*this, &AgentGetDamage::CountHit);
}

void AgentGetDamage::OnStateUpdate()
{
    if (Time().Now() - lastAttackedTime >= duration)
        Transition(_NotAttackedState);
}

void AgentGetDamage::OnStateEnd()
{
    if (enemyController)
        enemyController->Attacked.Remove(*this, &AgentGetDamage::CountHit);
}

void AgentGetDamage::CountHit()
{
    // The count is not reset: with attackedMoveCount at 3, two hits in one visit and one in the
    // next are enough, and after that any single hit is.
    if (++attackedCount >= attackedMoveCount) {
        lastAttackedTime = Time().Now();
        Transition(_AttackedState);
    } else if (isBoss) {
        Graph().After(bossBarTime, BossHPManager::HideHealthBar);
    }
}

} // namespace vorrel

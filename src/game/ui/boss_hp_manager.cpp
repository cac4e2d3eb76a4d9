/*
 * Static calls find the scene's manager, then update the bar's value, its visibility and the name
 * plate.
 */
#include "game/ui/boss_hp_manager.h"

namespace vorrel {

void BossHPManager::DisplayHealthBar(int leftHP, EnemyType bossType)
{
    BossHPManager* manager = Instance();
    if (!manager)
        return;
    manager->bossBar->SetValue(leftHP);
    manager->BossHPObject->SetActive(leftHP > 0);
    // Stores the new boss and compares the old one in a single step, so repeated hits on the same
    // boss skip the plates.
    if (std::exchange(manager->currentBoss, bossType) == bossType)
        return;
    // Visits every plate, so the previous boss's name goes out as the new one appears; a boss
    // without a plate leaves them all off.
    for (const auto& [boss, plate] : manager->BossNameList)
        plate->SetActive(boss == bossType);
}

void BossHPManager::HideHealthBar()
{
    if (BossHPManager* manager = Instance())
        manager->BossHPObject->SetActive(false);
}

} // namespace vorrel

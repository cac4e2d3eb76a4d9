#include "game/player/checkers/venemy_checker.h"

#include "engine/physics/collider.h"
#include "game/audio/bgm_manager.h"
#include "game/world/enemies/enemy_hit_box.h"
#include "game/world/enemy_manager.h"
#include "game/world/thrill_manager.h"
#include "engine/time/clock.h"

namespace vorrel {

void VEnemyChecker::EnemyIn()
{
    RestartWait();
    if (music)
        music->ChangeBGMVolume_Original();
}

float VEnemyChecker::RemainTime() const
{
    return waitTime - (Time().Now() - lastEnemyInTime);
}

void VEnemyChecker::UpdateMe()
{
    const ThrillManager* meter = ThrillManager::Instance();
    if (!canFadeBGM || RemainTime() > 0.0f || (meter && meter->CurrentDisasterLV == DisasterLevel::A))
        return;
    canFadeBGM = false;
    if (music)
        music->ChangeBGMVolume_Silent();
}

void VEnemyChecker::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    lastEnemyInTime = Time().Now();
    music = BGMManager::Instance();
    if (music)
        music->BGMChanged.Add(*this, &VEnemyChecker::RestartWait);
}

void VEnemyChecker::OnDisabled()
{
    UpdateFromEx::OnDisabled();
    if (music)
        music->BGMChanged.Remove(*this, &VEnemyChecker::RestartWait);
}

void VEnemyChecker::OnTriggerStay(Collider& other)
{
    // A whole herd reports in every step, and one officer is enough.
    if (lastEnemyInTime == Time().Now() || other.Object().GetLayer() != Layer::EnemyHitCollider)
        return;
    auto* hitBox = other.Object().Get<EnemyHitBox>();
    const EnemyController* enemy = hitBox ? hitBox->EnemyControllerScript() : nullptr;
    if (enemy && EnemyManager::IsPolice(enemy->enemyType))
        EnemyIn();
}

void VEnemyChecker::RestartWait()
{
    lastEnemyInTime = Time().Now();
    canFadeBGM = true;
}

} // namespace vorrel

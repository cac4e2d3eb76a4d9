/*
 * Silences the music once no police have been near for waitTime, and restores it when some are
 * found. A look around every quarter of a second calls EnemyIn, which restarts the wait; a change
 * of music restarts it as well. canFadeBGM lets the silencing happen once for each wait.
 */
#include "game/player/checkers/venemy_checker.h"

#include "engine/physics/queries.h"
#include "engine/time/clock.h"
#include "game/audio/bgm_manager.h"
#include "game/world/enemies/enemy_hit_box.h"
#include "game/world/enemy_manager.h"
#include "game/world/thrill_manager.h"

namespace vorrel {
namespace {

/// A trigger this wide would track every officer and piece of rubble in every step; a look now and then is enough.
constexpr float lookInterval = 0.25f;

} // namespace

void VEnemyChecker::EnemyIn()
{
    RestartWait();
    if (music)
        music->ChangeBGMVolume_Original();
}

float VEnemyChecker::RemainTime() const
{
    // With a waitTime of 10 and the last restart 4 seconds ago this gives 6; it goes below zero
    // once the wait is over.
    return waitTime - (Time().Now() - lastEnemyInTime);
}

void VEnemyChecker::UpdateMe()
{
    if (Time().Now() >= nextLookTime) {
        nextLookTime = Time().Now() + lookInterval;
        if (ArePoliceNear())
            EnemyIn();
    }

    const ThrillManager* meter = ThrillManager::Instance();
    // Disaster level A holds the music up without using up canFadeBGM, so an expired wait takes
    // effect as soon as the level changes.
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
    // Paired with the removal in OnDisabled, which uses the same stored pointer.
    if (music)
        music->BGMChanged.Add(*this, &VEnemyChecker::RestartWait);
}

void VEnemyChecker::OnDisabled()
{
    UpdateFromEx::OnDisabled();
    if (music)
        music->BGMChanged.Remove(*this, &VEnemyChecker::RestartWait);
}

bool VEnemyChecker::ArePoliceNear() const
{
    const auto isOfficer = [](const Collider* collider) {
        // A collider without a hit box, or a hit box without a controller, counts as no officer.
        auto* hitBox = collider->Object().Get<EnemyHitBox>();
        const EnemyController* enemy = hitBox ? hitBox->EnemyControllerScript() : nullptr;
        return enemy && EnemyManager::IsPolice(enemy->enemyType);
    };
    return std::ranges::any_of(physics::OverlapSphere(Object().Position(), radius, {Layer::EnemyHitCollider}),
                               isOfficer);
}

void VEnemyChecker::RestartWait()
{
    lastEnemyInTime = Time().Now();
    canFadeBGM = true;
}

} // namespace vorrel

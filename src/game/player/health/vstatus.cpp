/*
 * Keeps the player's health, its bar and the way into death. Damage and healing pass through
 * ChangeHP, which divides by the durability, tests for death, caps the result and refreshes the
 * bar. DeerDie sets the Dead state, and that state is what makes later calls of ChangeHP return at
 * once.
 */
#include "game/player/health/vstatus.h"

#include "game/core/data_asset_registry.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/riding/vrider.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/ui_manager.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr float killingLoss = 100.0f;
constexpr int healthPerHeart = 30;
constexpr float punchSize = 1.1f;
constexpr float punchTime = 0.1f;

} // namespace

void VStatus::ChangeHP(float changeValue)
{
    if (VorrelManager::StateEquals(VSTATE::Dead))
        return;
    DeerHP += changeValue / Durability;
    // DeerDie puts the health back to exactly 0, so the bar refreshed below never shows an
    // overshoot.
    if (DeerHP <= 0.0f)
        DeerDie();
    DeerHP = std::min(DeerHP, float(MaxHP));
    ShowHealth();
}

void VStatus::KillDeer()
{
    // The product cancels the division in ChangeHP: at durability 4 it passes −400, and 100 is
    // lost.
    ChangeHP(-killingLoss * Durability);
}

void VStatus::ChangeHeartSize(int heartCount)
{
    MaxHP = healthPerHeart * heartCount;
    DeerHP = float(MaxHP);
}

void VStatus::DeerDie()
{
    Log("DeerDie");
    if (const UIManager* hud = UIManager::Instance()) {
        hud->DiedPanel->SetActive(true);
        // The weapons are kept once: a run that already carries a saved list is not offered it again.
        if (hud->WeaponSaveButton && VEquipChecker::IsSavedEquipedItemIndex())
            hud->WeaponSaveButton->SetActive(false);
    }
    DeerHP = 0.0f;
    VorrelManager& player = *VorrelManager::Instance();
    if (player.VRiderScript && player.VRiderScript->CanDismount())
        player.VRiderScript->GetButtonDown_Mount();
    player.CurrentSTATE.SetValueIfNotEqual(VSTATE::Dead);
    StartRoutine(BlowBodyAway());
}

int VStatus::Percentage() const
{
    // Truncates, so 50 of 120 shows 41. A maximum of 0 gives 0 instead of dividing by it.
    return MaxHP > 0 ? int(DeerHP * 100.0f / float(MaxHP)) : 0;
}

void VStatus::OnFirstFrame()
{
    if (const UIManager* hud = UIManager::Instance())
        hpBarOriginalScale = hud->HPBar->Object().LocalScale();
}

void VStatus::ShowHealth()
{
    const UIManager* hud = UIManager::Instance();
    if (!hud)
        return;
    hud->HPBar->SetValue(Percentage());
    SceneObject& bar = hud->HPBar->Object();
    // Completion restores the scale taken on the first frame, not the one this punch started from,
    // so quick hits do not add up.
    tween::PunchScale(bar, hpBarOriginalScale * punchSize, punchTime, 1, 0.0f)
        .OnComplete([&bar, restScale = hpBarOriginalScale] { bar.SetLocalScale(restScale); });
}

Routine VStatus::BlowBodyAway()
{
    co_await EndOfFrame{};
    DamageManager::BlowOff(Object().Up(), DataAssetRegistry::Constant().FORCE_SMALL);
}

} // namespace vorrel

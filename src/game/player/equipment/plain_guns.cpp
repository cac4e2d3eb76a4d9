/*
 * Variations on the base gun that override only the steps where they differ: barrels that turn
 * before the shot, pellets added after it, a second part shown with the item, or a bolt that
 * replaces shots altogether. For the bolt, Use_Start sets IsUsing, and UpdateMe moves its end only
 * while that is set.
 */
#include "game/player/equipment/plain_guns.h"

#include "engine/scene/world.h"
#include "game/player/combat/projectile_manager.h"
#include "game/player/neck/ray_controller.h"

namespace vorrel {

void VEquip_GAT01::Fire()
{
    for (const Ref<SceneObject>& barrel : {Barrel_R, Barrel_L}) {
        // Each turn builds on the last, so at 30 degrees twelve shots bring the barrel full
        // circle.
        if (barrel)
            barrel->SetLocalRotation(barrel->LocalRotation() * Euler(rotate));
    }
    VEquip_Gun::Fire();
}

void VEquip_SG01::Fire()
{
    VEquip_Gun::Fire();
    Vec3 aim = AimPoint();
    for (int pellet = 0; pellet < bulletCount; ++pellet) {
        // The offset is added to the previous pellet's aim, not to the first one, so the spread
        // grows: with random at 5, the first pellet strays up to 5 on an axis and the fifth up to
        // 25.
        aim += Vec3(vorrel::Random().Range(-random, random), vorrel::Random().Range(-random, random),
                    vorrel::Random().Range(-random, random));
        ProjectileManager::AddProjectile(VAttackType, gunType, Object().Position(), aim);
    }
}

void VEquip_EG01::OnEquip()
{
    VEquip_Gun::OnEquip();
    if (spineEG)
        spineEG->SetActive(true);
}

void VEquip_EG01::OnUnequip()
{
    VEquip_Gun::OnUnequip();
    if (spineEG)
        spineEG->SetActive(false);
}

void VEquip_FT01::ShowBolt(bool isShown)
{
    if (lightning)
        lightning->SetActive(isShown);
    if (lightningEnd)
        lightningEnd->SetActive(isShown);
}

void VEquip_FT01::OnUnequip()
{
    ShowBolt(false);
    VEquip_Gun::OnUnequip();
}

void VEquip_FT01::Use_Start()
{
    ShowBolt(true);
    IsUsing = true;
}

void VEquip_FT01::Use_Finish()
{
    ShowBolt(false);
    IsUsing = false;
}

void VEquip_FT01::UpdateMe()
{
    if (!IsUsing || !lightningEnd)
        return;
    // A default Vec3 is read as "no target", and the bolt then ends at its resting place.
    if (RayCTRL && RayCTRL->StickPosition() != Vec3())
        lightningEnd->SetPosition(RayCTRL->StickPosition());
    else if (EndOriginalPosition)
        lightningEnd->SetPosition(EndOriginalPosition->Position());
}

} // namespace vorrel

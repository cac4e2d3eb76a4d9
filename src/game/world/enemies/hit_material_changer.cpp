/*
 * Changes an enemy's look at each hit, then passes the damage on. The virtual MaterialChange lets
 * the variant with faces swap those at the same moment.
 */
#include "game/world/enemies/hit_material_changer.h"

namespace vorrel {

void HitMaterialChanger::GetDamage(float damage, float damageInterval, bool activateRagdoll)
{
    MaterialChange();
    EnemyHitBox::GetDamage(damage, damageInterval, activateRagdoll);
}

void HitMaterialChanger::MaterialChange()
{
    if (materials.empty() || !skinnedMeshRenderer)
        return;
    // With three materials the index goes 0, 1, 2, 0, so the first hit shows the second.
    currentIndex = (currentIndex + 1) % materials.size();
    skinnedMeshRenderer->material = materials[currentIndex];
}

void HitMaterialChangerWithFace::MaterialChange()
{
    HitMaterialChanger::MaterialChange();
    index = (index + 1) % Faces.size();
    for (std::size_t i = 0; i < Faces.size(); ++i) {
        if (Faces[i])
            Faces[i]->SetActive(i == index);
    }
}

} // namespace vorrel

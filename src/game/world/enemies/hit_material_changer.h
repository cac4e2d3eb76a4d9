#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "game/world/enemies/enemy_hit_box.h"

namespace vorrel {

/// A hit box that gives the enemy its next material at every hit, even at one that does no damage.
class HitMaterialChanger : public EnemyHitBox {
public:
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    std::vector<MaterialPtr> materials; ///< The first is the look that it starts with.

    using EnemyHitBox::GetDamage;
    void GetDamage(float damage, float damageInterval, bool activateRagdoll) override;
    virtual void MaterialChange();

private:
    std::size_t currentIndex = 0;
};

/// Also swaps between two faces.
class HitMaterialChangerWithFace : public HitMaterialChanger {
public:
    std::array<Ref<SceneObject>, 2> Faces; ///< The first is shown at the start.

    void MaterialChange() override;

private:
    std::size_t index = 0;
};

} // namespace vorrel

#pragma once

#include "engine/scene/template.h"
#include "game/core/singleton_behaviour.h"
#include "game/player/equipment/vequip_type.h"

namespace vorrel {

/// Decides what breaking things gives: sometimes a treasure chest, and in a chest a weapon or a key. A chest opened
/// after a rewarded video gives a rare weapon not given before in this run.
class ItemDropManager : public SingletonBehaviour<ItemDropManager> {
public:
    Template treasure;
    std::vector<VEquipType> DropEquipList;    ///< What a chest usually holds.
    std::vector<VEquipType> DropEquipProList; ///< The rare weapons.
    Template prefab_katana, prefab_lightSaber;
    std::vector<VEquipType> UnlockedItemIndex; ///< The rare weapons given so far.
    bool isEquipPro = false;                   ///< The next chest gives a rare weapon.

    /// Two times in three a chest, after something has been destroyed.
    void DropItem_Random(const Vec3& pos);

    /// Standing upright and facing the player.
    SceneObject* DropTreasure(const Vec3& pos);

    /// A chest's content, just above it.
    void DropNewWeapon(const Vec3& pos);

    /// The pick-up of that item, 1 m above the point; null when the player carries no such item.
    SceneObject* Drop(VEquipType eType, const Vec3& pos);

    /// Named by the design; nothing in the game calls it yet.
    void DropKatana(const Vec3& pos);
    /// Named by the design; nothing in the game calls it yet.
    void DropLightSaber(const Vec3& pos);

    /// Named by the design; nothing in the game calls it yet.
    static bool IsUnlockedAll();

protected:
    void OnFirstFrame() override;

private:
    void DropRare(const Vec3& pos);
};

} // namespace vorrel

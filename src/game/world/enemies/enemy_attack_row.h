#pragma once

#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/world/enemies/enemy_data.h"

namespace vorrel {

/// Null when the kind has no such attack.
inline const EnemyAttack* EnemyAttackRow(EnemyType enemyType, int attackIndex)
{
    const Enemy* kind = RowOf(DataAssetRegistry::EnemyData().EnemyList, enemyType);
    return kind ? RowOf(kind->EnemyAttackList, attackIndex) : nullptr;
}

} // namespace vorrel

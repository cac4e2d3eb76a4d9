#pragma once

#include "game/core/data_asset_registry.h"
#include "game/world/enemies/enemy_type.h"

#include <string_view>

namespace vorrel {
class DataNode;
}

/// The designers' tables. Each is loaded once and shared; a mistake in a file throws a FatalError that names it.
namespace vorrel::data {

std::shared_ptr<const VORRELSettingScriptable> DeveloperSwitches();
std::shared_ptr<const ConstantScriptable> Constants();
std::shared_ptr<const DeerAttackDataScriptable> Attacks();
/// What Attacks reads from its file: the rows in any order, each under the name of its type. The game reads them by
/// type, so each type has exactly one row.
DeerAttackDataScriptable ReadAttackList(const DataNode& list);
std::shared_ptr<const EnemyDataScriptable> Enemies();
std::shared_ptr<const EffectDataScriptable> Effects();

/// No attack row: the index of a strike by a kind that the table leaves out.
inline constexpr int noAttack = -1;

/// The place of a kind's attack in its EnemyAttackList, found by the attack's name; a name that a kind of the table
/// lacks throws, and a kind that the table leaves out has noAttack.
int EnemyAttackIndex(EnemyType enemyType, std::string_view attackName);

} // namespace vorrel::data

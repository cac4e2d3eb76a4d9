#pragma once

#include "game/core/data_asset_registry.h"

/// The designers' tables. Each is loaded once and shared; a mistake in a file throws a FatalError that names it.
namespace vorrel::data {

std::shared_ptr<const VORRELSettingScriptable> DeveloperSwitches();
std::shared_ptr<const ConstantScriptable> Constants();
std::shared_ptr<const DeerAttackDataScriptable> Attacks();
std::shared_ptr<const EnemyDataScriptable> Enemies();
std::shared_ptr<const EffectDataScriptable> Effects();

} // namespace vorrel::data

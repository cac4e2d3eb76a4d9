#pragma once

#include "engine/scene/catalog.h"
#include "game/world/enemies/enemy_type.h"

namespace vorrel {

/// Empty for a kind that has none.
Template EnemyTemplate(EnemyType type);

/// What a kind without a ragdoll leaves behind; empty for the others.
Template DeadBodyTemplate(EnemyType type);

/// As "Enemies/<kind>".
void RegisterEnemyTemplates(Catalog& catalog);

} // namespace vorrel

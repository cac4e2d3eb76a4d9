#pragma once

#include "engine/scene/catalog.h"

namespace vorrel::equipment {

/// The bullets, bombs and bolts of every pool, and the pooled impacts, under "Prefabs/".
void RegisterProjectiles(Catalog& catalog);

} // namespace vorrel::equipment

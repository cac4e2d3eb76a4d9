#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The publisher's promotion panel, for a wide screen and for a tall one.
void RegisterPromotionPanels(Catalog& catalog);

} // namespace vorrel

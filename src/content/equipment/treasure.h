#pragma once

#include "engine/scene/template.h"

namespace vorrel {

/// A treasure chest that falls where it is dropped and stands upright; Mount opens it.
const Template& TreasureTemplate();

/// A spinning coin worth one; its spawner sets the price.
const Template& CoinTemplate();

} // namespace vorrel

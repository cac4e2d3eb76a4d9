#pragma once

#include "engine/scene/catalog.h"
#include "game/player/combat/effect_type.h"

namespace vorrel {

/// Empty for `None`.
Template EffectTemplate(EffectType type);

/// As "Effects/" and the type's name.
void RegisterEffects(Catalog& catalog);

} // namespace vorrel

#pragma once

#include "content/city/city_places.h"
#include "engine/math/color.h"
#include "game/mechanisms/switches/switch.h"

namespace vorrel {

class Scene;

/// A round plate in its rim that sinks under the body of the key's kind, marked in a colour.
plates::Switch& AddPressurePlate(Scene& scene, std::string name, const city::Place& at, plates::SwitchKeyType key,
                                 const Color& mark);

/// The deer's hit box is its key for the plates of its kind. Once is enough.
void GiveTheDeerItsKey();

} // namespace vorrel

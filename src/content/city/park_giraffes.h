#pragma once

#include "engine/scene/scene.h"

namespace vorrel::city {

/// Two giraffes by the park's animals that swing their necks at each other every few seconds.
void AddParkGiraffes(Scene& scene);

} // namespace vorrel::city

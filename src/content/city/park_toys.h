#pragma once

#include "engine/scene/scene.h"

namespace vorrel::city {

/// The park's toys that move: the trampoline, the toy helicopter, the shed whose door swings open for whoever walks
/// in, and the tesseract that turns over the cube booth.
void AddParkToys(Scene& scene);

} // namespace vorrel::city

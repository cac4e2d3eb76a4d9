#pragma once

#include "engine/scene/scene.h"

namespace vorrel::city {

/// The power plant's first source: a capstan that three sheep walk round, and the cables it feeds. Knock the last
/// sheep off its bar and the capstan stops and its cables go dark.
void AddWorksCapstan(Scene& scene);

} // namespace vorrel::city

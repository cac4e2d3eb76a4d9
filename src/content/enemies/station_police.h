#pragma once

#include "engine/scene/scene.h"

namespace vorrel {

/// Two rabbit officers on guard before the police station. A deer that steps onto the station's forecourt is chased
/// for a minute and shot at from close by; then they walk back to their posts.
void AddStationPolice(Scene& scene);

} // namespace vorrel

#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

class Scene;

/// "Mounts/Horse", "Mounts/Zebra", "Mounts/Raccoon" and "Mounts/Dragon": animals that the deer climbs onto with Mount and rides with the stick.
void RegisterMountTemplates(Catalog& catalog);

/// A few of each in the park and in the farm's paddock.
void AddMounts(Scene& scene);

} // namespace vorrel

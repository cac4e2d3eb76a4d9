#pragma once

#include "engine/scene/catalog.h"
#include "engine/scene/scene.h"

namespace vorrel {

/// "Prefabs/Fire": flames and a column of smoke over a trigger that burns what stands in it.
void RegisterFireTemplates(Catalog& catalog);

/// The homes that can catch fire, each with two people who are trapped when it does, and the fire fighter who waits
/// outside the fire station. Call it once the city's buildings stand.
void AddFireAccidents(Scene& scene, SceneObject& city);

} // namespace vorrel

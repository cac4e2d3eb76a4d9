#pragma once

#include "content/city/layout.h"
#include "engine/scene/scene.h"

namespace vorrel::city {

/// Makes the city's meshes ahead of `BuildCity`, a district at a time.
std::vector<std::function<void()>> CityPreparations();

/// Adds the ground and everything that stands on it under one root, with a child for each district.
/// Objects are named after their structures: `FindChild("Power Plant")`, every "House".
SceneObject& BuildCity(Scene& scene);

/// Gives a layout's placements their objects, as children of `parent`.
void BuildLayout(SceneObject& parent, const Layout& layout);

} // namespace vorrel::city

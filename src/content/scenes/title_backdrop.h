#pragma once

#include "engine/scene/scene.h"

namespace vorrel {

/// A corner of the high street on a bright morning, with the deer in front. Its head follows the menu cursor on its
/// stretching neck.
void AddTitleBackdrop(Scene& scene);

/// The shops, trees and street furniture of that corner, in the object's frame: the street runs along X.
void AddStreetCorner(SceneObject& root);

} // namespace vorrel

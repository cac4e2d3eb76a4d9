#pragma once

namespace vorrel {

class Scene;
enum class EraType;

/// Cars that lap the blocks on the streets' right-hand lanes, each with nodes of its own, rounding the corners and
/// slowing for the crossings. In the future they fly the same rounds above the roofs.
void AddTraffic(Scene& scene, EraType era);

} // namespace vorrel

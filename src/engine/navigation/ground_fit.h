#pragma once

#include "engine/navigation/tiled_mesh.h"

#include <unordered_map>

namespace vorrel::navigation {

/// How the mesh's polygons lie over the ground that they were cut from. A polygon follows the ground only roughly: its
/// corners stand at the tops of the cells round them, up to a cell above the ground, and it runs on over a step or a
/// ridge lower than a walker's climb. Where one lies level with the ground at an even height above it, the ground under
/// a walker is the polygon's height less that, and no ray need look for it.
class GroundFit {
public:
    explicit GroundFit(TiledMesh& covered) : mesh(covered) {}

    /// How far the ground lies below the polygon, the same all over it; none where the ground under it is uneven, or
    /// is not walked ground at all. Each polygon is measured once, with a few rays, when it is first asked about.
    std::optional<float> Drop(dtPolyRef polygon);

private:
    std::optional<float> Measure(dtPolyRef polygon);

    TiledMesh& mesh;
    /// By polygon. A baked tile numbers its polygons anew, so an entry never outlives the ground that it measured.
    std::unordered_map<dtPolyRef, std::optional<float>> drops;
};

} // namespace vorrel::navigation

#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <optional>
#include <span>

namespace vorrel {

class DrawList;
struct View;

struct RibbonPoint {
    Vec3 position;
    float width = 0.0f;
    Color color;
};

/// Unlit triangles in world space that are built anew for every drawn frame: ribbons and sprites.
class ScratchMesh {
public:
    /// Empties the mesh and hands it out to be filled.
    Mesh& Begin();

    /// A band through the points that turns its face to the camera.
    void AddRibbon(std::span<const RibbonPoint> points, const View& view);

    struct Options {
        Blending blending = Blending::Alpha;
        bool ignoresDepth = false;
        std::optional<Vec3> sortPoint;
    };

    void Submit(DrawList& list, const Options& options);

private:
    std::shared_ptr<Mesh> editable;
    MeshPtr mesh;
    Material material{.isLit = false, .isTwoSided = true};
};

} // namespace vorrel

#pragma once

#include "engine/math/bounds.h"
#include "engine/render/view.h"

#include <optional>
#include <vector>

namespace vorrel {

/// A coarse picture of how far a view is open: in each of its cells, the depth beyond which solid boxes hide
/// everything. It errs only towards showing: a cell counts as hidden only where a box covers all of it, at the
/// farthest depth that the box's near side reaches within it.
class OcclusionMap {
public:
    static constexpr int columns = 128; ///< Ten pixels of a window 1280 wide; the rows follow the view's shape.

    explicit OcclusionMap(const View& view);

    /// A box in the space of `pose`, with every face drawn and opaque. Ignored where the view can be said to see it
    /// only in part: it reaches the camera's plane, or the view is not a centred perspective.
    void AddSolid(const Bounds& box, const Mat4& pose);

    /// True only where every part of the box lies behind solids.
    bool Hides(const Bounds& box) const;

    int Rows() const { return rows; }

    /// Where a cell is hidden from; infinity where nothing hides it. Row 0 is the bottom of the view.
    float DepthAt(int column, int row) const { return depths[Index(column, row, columns)]; }

private:
    /// Of a cell in a grid that many wide, row by row.
    static std::size_t Index(int column, int row, int width)
    {
        return std::size_t(row) * std::size_t(width) + std::size_t(column);
    }

    struct CellSpan {
        int first = 0;
        int last = -1;
    };
    struct Footprint {
        CellSpan across;
        CellSpan up;
        float nearest = 0.0f; ///< Depth along the view.
    };

    /// The cells that the box's picture may touch, or none where it reaches the camera's plane.
    std::optional<Footprint> FootprintOf(const Bounds& box, const Mat4& pose) const;

    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Vec2 slope;           ///< How far a ray at the edge of the view leans, per metre of depth, to the right and up.
    float nearest = 0.0f; ///< What lies nearer than this may be cut by the camera's plane.
    int rows = 0;
    bool isUsable = false;
    bool isEmpty = true;
    std::vector<float> depths;
    std::vector<float> cornerDepths; ///< Room for one box's grid of corners.
};

} // namespace vorrel

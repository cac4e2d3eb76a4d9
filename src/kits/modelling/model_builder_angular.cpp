/*
 * Builds boxes and extruded outlines from flat faces, with optional bevels. Box lays six faces
 * drawn in by the bevel and leaves the gaps along the edges and corners to AddBevels, which needs
 * the same inner extents for the seams to meet. Extrude winds its outline clockwise, insets it for
 * the caps, joins the levels with bands and closes both ends with one shared triangulation.
 */
#include "kits/modelling/model_builder.h"
#include "kits/modelling/polygon.h"

namespace vorrel {
namespace {

/// A vector given along one axis and the two that follow it.
Vec3 InAxes(int first, float along, float second, float third)
{
    Vec3 v;
    v[first] = along;
    v[(first + 1) % 3] = second;
    v[(first + 2) % 3] = third;
    return v;
}

constexpr std::array<Vec2, 4> squareCorners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

/// Of half a shape's thickness: a deeper bevel would leave it no flat faces.
constexpr float deepestBevel = 0.95f;

} // namespace

ModelBuilder& ModelBuilder::Box(const Vec3& centre, const Vec3& size, float bevel)
{
    const Vec3 half = glm::abs(size) * 0.5f;
    bevel = std::min(bevel, deepestBevel * std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - bevel;
    for (int along = 0; along < 3; ++along) {
        for (float sign : {-1.0f, 1.0f}) {
            std::vector<Vec3> corners;
            // With size 2 and bevel 0.1, inner is 0.9: the face towards +X lies at x = 1, its
            // corners at y and z = ±0.9. Both signs use the same corner order, so which side is
            // out has to come from the centre passed along.
            for (const Vec2& corner : squareCorners)
                corners.push_back(centre + InAxes(along, sign, corner.x, corner.y) * inner +
                                  InAxes(along, sign * bevel, 0, 0));
            AddFaceAwayFrom(centre, std::move(corners));
        }
    }
    if (bevel > 0.0f)
        AddBevels(centre, inner, bevel);
    // A box that is flat along some axis also ends up here, since the clamp brings a positive
    // bevel down to 0.
    if (bevel == 0.0f)
        AddSolid(Bounds::Around(centre, 2.0f * half));
    return *this;
}

void ModelBuilder::AddBevels(const Vec3& centre, const Vec3& inner, float bevel)
{
    for (const Vec2& corner : squareCorners) {
        for (int along = 0; along < 3; ++along) {
            // Four corners times three axes give the twelve edges. Each strip ends on corners of
            // the two faces it joins, pushed out by the bevel along one axis or the other.
            const Vec3 from = centre + InAxes(along, -1, corner.x, corner.y) * inner;
            const Vec3 to = centre + InAxes(along, 1, corner.x, corner.y) * inner;
            const Vec3 oneWay = InAxes(along, 0, corner.x * bevel, 0);
            const Vec3 otherWay = InAxes(along, 0, 0, corner.y * bevel);
            AddFaceAwayFrom(centre, {from + oneWay, to + oneWay, to + otherWay, from + otherWay});
        }
        for (float z : {-1.0f, 1.0f}) {
            const Vec3 signs(corner, z);
            const Vec3 tip = centre + signs * inner;
            const Vec3 out = signs * bevel;
            AddFaceAwayFrom(centre, {tip + out * axis::right, tip + out * axis::up, tip + out * axis::forward});
        }
    }
}

ModelBuilder& ModelBuilder::Extrude(const std::vector<Vec2>& outline, float depth, float bevel)
{
    const float half = std::abs(depth) * 0.5f;
    bevel = std::min(bevel, deepestBevel * half);
    const Polygon rim = Clockwise(outline);
    const Polygon cap = bevel > 0.0f ? Inset(rim, bevel) : rim;
    auto at = [&](const Polygon& polygon, float z) {
        Outline corners;
        for (const Vec2& point : polygon)
            corners.push_back({{point, z}, currentBinding});
        return corners;
    };

    const Outline near = at(cap, -half);
    const Outline far = at(cap, half);
    AddBand(at(rim, bevel - half), at(rim, half - bevel), currentPaint);
    if (bevel > 0.0f) {
        AddBand(near, at(rim, bevel - half), currentPaint);
        AddBand(at(rim, half - bevel), far, currentPaint);
    }
    // Inset keeps the number and order of corners, so indices into the rim fit the caps too. The
    // far cap lists them backwards to face the other way.
    for (const auto& [a, b, c] : Triangulate(rim)) {
        AddFace(std::array{near[a], near[b], near[c]}, currentPaint);
        AddFace(std::array{far[c], far[b], far[a]}, currentPaint);
    }
    return *this;
}

} // namespace vorrel

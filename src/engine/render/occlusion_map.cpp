#include "engine/render/occlusion_map.h"

#include <array>

namespace vorrel {
namespace {

constexpr float open = std::numeric_limits<float>::infinity();
constexpr int fewestRows = 8;

/// A box counts as hidden only this much beyond the solids, so that the depth buffer's own steps cannot show it.
constexpr float depthShare = 0.01f;
constexpr float depthMargin = 0.02f; ///< In metres.

constexpr float smallestVolume = 1e-6f; ///< In cubic metres.

/// Where a ray from `origin` along `direction` enters the box, in lengths of `direction`; `open` if it misses.
float Entry(const Vec3& origin, const Vec3& direction, const Bounds& box)
{
    float enter = 0.0f;
    float exit = open;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0f) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis])
                return open;
            continue;
        }
        const float first = (box.min[axis] - origin[axis]) / direction[axis];
        const float second = (box.max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return enter <= exit ? enter : open;
}

std::array<Vec3, 8> Corners(const Bounds& box, const Mat4& pose)
{
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                          (i & 4) ? box.max.z : box.min.z);
        corners[std::size_t(i)] = Vec3(pose * Vec4(corner, 1.0f));
    }
    return corners;
}

} // namespace

OcclusionMap::OcclusionMap(const View& view) : eye(view.position), right(view.right), up(view.up), forward(view.forward)
{
    const Mat4& projection = view.projection;
    // A centred perspective: the rays through the cells' corners follow from two slopes.
    isUsable = !view.isOrthographic && projection[2][0] == 0.0f && projection[2][1] == 0.0f &&
               projection[0][0] > 0.0f && projection[1][1] > 0.0f;
    if (!isUsable)
        return;
    slope = {1.0f / projection[0][0], 1.0f / projection[1][1]};
    nearest = 2.0f * std::abs(projection[3][2] / (projection[2][2] + 1.0f));
    rows = std::clamp(int(std::lround(float(columns) * view.rectangle.w / view.rectangle.z)), fewestRows, columns);
    depths.assign(Index(0, rows, columns), open);
}

std::optional<OcclusionMap::Footprint> OcclusionMap::FootprintOf(const Bounds& box, const Mat4& pose) const
{
    Footprint footprint{.nearest = open};
    Vec2 low(open);
    Vec2 high(-open);
    for (const Vec3& corner : Corners(box, pose)) {
        const Vec3 offset = corner - eye;
        const float depth = Dot(offset, forward);
        if (!(depth > nearest))
            return std::nullopt;
        const Vec2 place = Vec2(Dot(offset, right), Dot(offset, up)) / (depth * slope);
        low = glm::min(low, place);
        high = glm::max(high, place);
        footprint.nearest = std::min(footprint.nearest, depth);
    }
    const auto span = [](float from, float to, int cells) {
        const float scale = 0.5f * float(cells);
        return CellSpan{int(std::max(std::floor((from + 1.0f) * scale), 0.0f)),
                        int(std::min(std::floor((to + 1.0f) * scale), float(cells - 1)))};
    };
    footprint.across = span(low.x, high.x, columns);
    footprint.up = span(low.y, high.y, rows);
    return footprint;
}

void OcclusionMap::AddSolid(const Bounds& box, const Mat4& pose)
{
    // A box squashed flat has no space of its own to follow the rays in.
    const float volume = std::abs(glm::determinant(glm::mat3(pose))) * box.Size().x * box.Size().y * box.Size().z;
    if (!isUsable || box.IsEmpty() || !(volume > smallestVolume) || !std::isfinite(volume))
        return;
    const std::optional<Footprint> footprint = FootprintOf(box, pose);
    if (!footprint || footprint->across.first > footprint->across.last || footprint->up.first > footprint->up.last)
        return;

    // In the box's own space the ray through a point of the view is linear in the point's place.
    const Mat4 toBox = glm::inverse(pose);
    const glm::mat3 turn(toBox);
    const Vec3 origin(toBox * Vec4(eye, 1.0f));
    const Vec3 ahead = turn * forward;
    const Vec3 across = turn * (right * slope.x);
    const Vec3 upwards = turn * (up * slope.y);

    const auto [first, last] = footprint->across;
    const auto [bottom, top] = footprint->up;
    const int width = last - first + 2;
    cornerDepths.resize(Index(0, top - bottom + 2, width));
    for (int row = bottom; row <= top + 1; ++row) {
        const float y = -1.0f + 2.0f * float(row) / float(rows);
        for (int column = first; column <= last + 1; ++column) {
            const float x = -1.0f + 2.0f * float(column) / float(columns);
            cornerDepths[Index(column - first, row - bottom, width)] =
                Entry(origin, ahead + across * x + upwards * y, box);
        }
    }

    // The box is convex, so over a cell whose corners it all covers, its near side is farthest at one of them.
    for (int row = bottom; row <= top; ++row) {
        const float* below = &cornerDepths[Index(0, row - bottom, width)];
        const float* above = below + width;
        for (int column = first; column <= last; ++column) {
            const int i = column - first;
            const float depth = std::max({below[i], below[i + 1], above[i], above[i + 1]});
            float& cell = depths[Index(column, row, columns)];
            if (depth < cell) {
                cell = depth;
                isEmpty = false;
            }
        }
    }
}

bool OcclusionMap::Hides(const Bounds& box) const
{
    if (isEmpty || box.IsEmpty())
        return false;
    const std::optional<Footprint> footprint = FootprintOf(box, Mat4(1.0f));
    if (!footprint || footprint->across.first > footprint->across.last || footprint->up.first > footprint->up.last)
        return false;
    const float behind = footprint->nearest * (1.0f - depthShare) - depthMargin;
    for (int row = footprint->up.first; row <= footprint->up.last; ++row) {
        for (int column = footprint->across.first; column <= footprint->across.last; ++column) {
            if (!(DepthAt(column, row) < behind))
                return false;
        }
    }
    return true;
}

} // namespace vorrel

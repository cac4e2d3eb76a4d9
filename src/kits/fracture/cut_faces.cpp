/*
 * Turns the loose edges that a plane leaves in triangles into closed outlines. Edges whose ends
 * meet are first gathered into groups by union-find, and each group's points are then wrapped in a
 * convex hull. So the edges may come in any order and run either way.
 */
#include "kits/fracture/cut_faces.h"

#include "engine/math/rotation.h"

#include <map>
#include <numeric>

namespace vorrel {
namespace {

/// Ends of edges this close are one point.
constexpr float weldDistance = 1e-3f;

std::vector<std::vector<Vec3>> ConnectedPoints(const std::vector<CutEdge>& edges)
{
    std::vector<std::size_t> leaders(edges.size());
    std::iota(leaders.begin(), leaders.end(), 0);
    const auto leaderOf = [&](std::size_t edge) {
        while (leaders[edge] != edge)
            edge = leaders[edge] = leaders[leaders[edge]];
        return edge;
    };

    std::map<std::array<int, 3>, std::size_t> edgeAt;
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        for (const Vec3& end : edges[edge]) {
            // Ends meet when they round to the same cell: 1.2004 and 1.1996 both give 1200.
            const glm::ivec3 cell(glm::round(end / weldDistance));
            const std::size_t neighbour = edgeAt.try_emplace({cell.x, cell.y, cell.z}, edge).first->second;
            leaders[leaderOf(edge)] = leaderOf(neighbour);
        }
    }

    // There is a slot for each edge, but only the leaders' slots fill; the rest stay empty.
    std::vector<std::vector<Vec3>> groups(edges.size());
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        std::vector<Vec3>& group = groups[leaderOf(edge)];
        group.insert(group.end(), edges[edge].begin(), edges[edge].end());
    }
    return groups;
}

/// The convex hull of points in a plane: its lower chain from left to right, then its upper chain back.
std::vector<Vec3> Hull(std::vector<Vec3> points, const Vec3& normal)
{
    const Quat plane = LookRotation(normal);
    const Vec3 right = plane * axis::right;
    const Vec3 up = plane * axis::up;
    std::ranges::sort(points, {}, [&](const Vec3& point) { return std::pair(Dot(point, right), Dot(point, up)); });

    std::vector<Vec3> hull;
    for (int chain = 0; chain < 2; ++chain) {
        const std::size_t start = hull.size();
        for (const Vec3& point : points) {
            // Drops a corner that turns the wrong way, runs straight on or repeats. `start`
            // shields the finished first chain.
            while (hull.size() >= start + 2 &&
                   Dot(Cross(hull.back() - hull.end()[-2], point - hull.back()), normal) <= 1e-7f)
                hull.pop_back();
            hull.push_back(point);
        }
        // Each chain ends on the point where the other begins.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

} // namespace

std::vector<std::vector<Vec3>> OutlinesOfCut(const std::vector<CutEdge>& edges, const Vec3& normal)
{
    std::vector<std::vector<Vec3>> outlines;
    for (std::vector<Vec3>& points : ConnectedPoints(edges)) {
        // Hull needs at least one point, since it pops the last of each chain.
        if (points.empty())
            continue;
        // Points in one line leave a hull of two corners, which encloses nothing.
        if (std::vector<Vec3> hull = Hull(std::move(points), normal); hull.size() >= 3)
            outlines.push_back(std::move(hull));
    }
    return outlines;
}

} // namespace vorrel

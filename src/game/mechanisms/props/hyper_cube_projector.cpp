/*
 * Each frame turns the 16 vertices by real time, projects them into three dimensions and hands
 * their edges to the lines. Vertex numbers carry the coordinates as bits, and Edges relies on that
 * to pair them. DrawHyperCube makes 32 DrawLine calls, which brings currentIndex back to where it
 * began, so a stray extra call would shift the edges to other lines.
 */
#include "game/mechanisms/props/hyper_cube_projector.h"

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

#include <cmath>

namespace vorrel {

Vec4 HyperCubeProjector::Vertex(int i)
{
    // Vertex 5 is 0101 in binary, so y and w are negative: (1, -1, 1, -1).
    return {i & 8 ? -1.0f : 1.0f, i & 4 ? -1.0f : 1.0f, i & 2 ? -1.0f : 1.0f, i & 1 ? -1.0f : 1.0f};
}

const std::array<std::pair<int, int>, 32>& HyperCubeProjector::Edges()
{
    // Each group of eight joins vertices that differ in one bit, 8, 4, 2 and 1 in turn: base 4
    // with i = 1 in the third group gives 5 and 7.
    static const std::array<std::pair<int, int>, 32> edges = [] {
        std::array<std::pair<int, int>, 32> made{};
        int n = 0;
        for (int i = 0; i < 8; ++i)
            made[std::size_t(n++)] = {i, i + 8};
        for (int base : {0, 8})
            for (int i = 0; i < 4; ++i)
                made[std::size_t(n++)] = {base + i, base + i + 4};
        for (int base : {0, 4, 8, 12})
            for (int i : {0, 1})
                made[std::size_t(n++)] = {base + i, base + i + 2};
        for (int i = 0; i < 16; i += 2)
            made[std::size_t(n++)] = {i, i + 1};
        return made;
    }();
    return edges;
}

Vec3 HyperCubeProjector::Projection(const Vec4& p, float t) const
{
    const float c = std::cos(t), s = std::sin(t);
    const Vec4 q = Vec4(c * p.x - s * p.w, p.y, p.z, s * p.x + c * p.w) + cubePosition;
    const float along = glm::dot(cameraRay, q);
    // With the defaults at t = 0, vertex 0 becomes (5, 1, 1, 1), so `along` is 6 and the scale 16
    // * 2 / 6, about 5.33. Near 0 the division would blow up, so such a vertex falls on the
    // object's origin.
    const float scale = std::abs(along) > 1e-5f ? k * glm::dot(cameraRay, cameraRay) / along : 0.0f;
    return scale * Vec3(q);
}

void HyperCubeProjector::DrawHyperCube(const std::array<Vec3, 16>& shown)
{
    // Eight edges to a group: along w, along y, along z, along x.
    static constexpr std::array<Color, 4> groups{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1},
                                                 Color{1, 0.92f, 0.016f}};
    const auto& edges = Edges();
    for (std::size_t i = 0; i < edges.size(); ++i)
        DrawLine(shown[std::size_t(edges[i].first)], shown[std::size_t(edges[i].second)], groups[i / 8]);
}

void HyperCubeProjector::DrawLine(const Vec3& from, const Vec3& to, const Color& /*colour*/)
{
    if (currentIndex >= 0 && std::size_t(currentIndex) < Lines.size() && Lines[std::size_t(currentIndex)])
        Lines[std::size_t(currentIndex)]->points = {from, to};
    // Advances even if the line is missing, so later edges keep their own lines.
    currentIndex = (currentIndex + 1) % int(Edges().size());
}

void HyperCubeProjector::OnFrame()
{
    const float t = Time().RealNow();
    const Vec3 origin = Object().Position();
    std::array<Vec3, 16> shown;
    for (int i = 0; i < 16; ++i)
        shown[std::size_t(i)] = origin + Projection(Vertex(i), t);
    DrawHyperCube(shown);
}

} // namespace vorrel

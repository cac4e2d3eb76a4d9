/*
 * Builds all sprite meshes at the first call of SpriteMesh and keeps them for the rest of the
 * program. Fan makes filled shapes from a middle vertex and a rim, Strip makes bands from pairs of
 * vertices. A reach of 1 puts a corner half a metre from the middle.
 */
#include "engine/particles/sprite.h"

#include <functional>

namespace vorrel {
namespace {

constexpr Color faded = Color::White().WithAlpha(0.0f);

/// `reach` is 1 at the edge of the sprite.
Vertex Around(int corner, int corners, float reach, const Color& color)
{
    // Corner 0 points up along Y, and the next ones follow towards +X.
    const float angle = 2.0f * pi * float(corner) / float(corners);
    return {.position = Vec3(std::sin(angle), std::cos(angle), 0.0f) * (reach * 0.5f), .color = color};
}

/// An outline round the middle whose corners take the reaches in turn.
Mesh Fan(int corners, const std::vector<float>& reaches, const Color& rim = {})
{
    Mesh mesh{.vertices = {{}}};
    for (int i = 0; i < corners; ++i) {
        mesh.vertices.push_back(Around(i, corners, reaches[std::size_t(i) % reaches.size()], rim));
        // Vertex 0 is the middle, so corner i is vertex i + 1. The remainder closes the outline:
        // with 4 corners, the last triangle is 0, 4, 1.
        mesh.indices.insert(mesh.indices.end(), {0u, std::uint32_t(i + 1), std::uint32_t((i + 1) % corners + 1)});
    }
    return mesh;
}

/// A strip between pairs of corners.
Mesh Strip(int pairs, const std::function<std::pair<Vertex, Vertex>(int)>& pairAt)
{
    Mesh mesh;
    for (int i = 0; i < pairs; ++i) {
        const auto [one, other] = pairAt(i);
        mesh.vertices.insert(mesh.vertices.end(), {one, other});
        // The first pair has nothing to join. Pair 1 adds the triangles 0, 1, 2 and 2, 1, 3.
        if (const auto last = std::uint32_t(2 * i); i > 0)
            mesh.indices.insert(mesh.indices.end(), {last - 2, last - 1, last, last, last - 1, last + 1});
    }
    return mesh;
}

Mesh Ring()
{
    constexpr int sides = 28;
    // The extra pair lies on the first one again, which closes the ring.
    return Strip(sides + 1, [](int i) {
        return std::pair(Around(i, sides, 0.8f, Color::White().WithAlpha(0.15f)), Around(i, sides, 1.0f, {}));
    });
}

Mesh Bolt()
{
    constexpr std::array sideways{0.0f, 0.1f, -0.09f, 0.13f, -0.05f, 0.08f, -0.12f, 0.0f};
    return Strip(int(sideways.size()), [&](int i) {
        const float along = float(i) / float(sideways.size() - 1);
        const Vec3 middle(sideways[std::size_t(i)], along - 0.5f, 0.0f);
        // The sine is 0 at both ends, so the bolt tapers to points.
        const Vec3 half = axis::right * (0.05f * std::sin(along * pi));
        return std::pair(Vertex{middle - half}, Vertex{middle + half});
    });
}

} // namespace

const Mesh& SpriteMesh(Sprite sprite)
{
    // In the order of the enumeration.
    static const std::array meshes{
        Fan(12, {1.0f}),
        Fan(14, {1.0f}, faded),
        Fan(30, {0.74f, 0.9f, 0.98f, 0.98f, 0.9f}, Color::White().Shaded(0.92f)),
        Fan(10, {1.0f, 0.48f}),
        Fan(8, {1.0f, 0.2f}),
        Fan(20, {1.0f, 0.42f, 0.72f, 0.46f, 0.9f, 0.38f, 0.66f, 0.45f, 0.82f, 0.4f}),
        Fan(4, {1.0f}),
        Ring(),
        Bolt(),
    };
    return meshes[std::size_t(sprite)];
}

} // namespace vorrel

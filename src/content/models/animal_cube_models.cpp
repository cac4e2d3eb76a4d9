/*
 * Models two animals for a cube puzzle, along with the deer's antlers, the cutter that splits a
 * mesh into eight corners, and a glass shell for a corner. All the shapes share one frame with the
 * cube's middle at the origin, so the three zero planes are the cuts and the parts line up without
 * further offsets. Each call builds a new mesh.
 */
#include "content/models/animal_cube_models.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::models {
namespace {

using namespace palette;

constexpr float groundY = -0.95f; ///< Where the hooves and paws stand, near the cube's floor.

// `right` is the middle of the eye on the +X side; mirroring adds the other. With radius 0.06 the
// pupil sits 0.042 ahead and is 0.033 in radius, so it reaches 0.075 and stands 0.015 proud of the
// white.
void Eyes(ModelBuilder& b, const Vec3& right, float radius)
{
    b.Mirrored([&](int) {
        b.Use(white).Ellipsoid(right, Vec3(radius), 6);
        b.Use(ink).Ellipsoid(right + Vec3(0.01f, 0.01f, radius * 0.7f), Vec3(radius * 0.55f), 5);
    });
}

// Each leg changes to its foot 0.15 above the ground, at y = -0.8, so `top` has to be higher than
// that. The foot is a little wider than the end of the leg, which hides the joint.
void Legs(ModelBuilder& b, const Color& coat, const Color& foot, float top, float spread, float radius)
{
    b.Mirrored([&](int) {
        for (float z : {-0.55f, 0.5f}) {
            b.Use(coat).Rod({spread, top, z}, {spread, groundY + 0.15f, z}, radius, radius * 0.7f, 6);
            b.Use(foot).Rod({spread, groundY + 0.15f, z}, {spread, groundY, z + 0.03f}, radius * 0.75f, radius * 0.8f,
                            6);
        }
    });
}

} // namespace

MeshPtr CubeDeer()
{
    ModelBuilder b;
    // Returning nullopt keeps the coat. The barrel reaches down to y = -0.52, so the belly colour
    // takes its lowest 0.22.
    b.Patterned(
        [](const Vec3& at, const Vec3&) { return at.y < -0.3f ? std::optional<Paint>(deerBelly) : std::nullopt; },
        [&] {
            b.Use(deerCoat).Ellipsoid({0, -0.1f, -0.05f}, {0.45f, 0.42f, 0.82f}, 10);
        });
    Legs(b, deerCoat, hoof, -0.3f, 0.24f, 0.1f);
    b.Use(deerCoat).Rod({0, 0.1f, 0.5f}, {0, 0.62f, 0.72f}, 0.2f, 0.14f, 8);
    b.Use(deerCoat).Ellipsoid({0, 0.7f, 0.78f}, {0.24f, 0.24f, 0.28f}, 8);
    b.Use(deerBelly).Ellipsoid({0, 0.6f, 1.0f}, {0.14f, 0.12f, 0.16f}, 6);
    b.Use(ink).Ellipsoid({0, 0.63f, 1.15f}, {0.06f, 0.045f, 0.04f}, 5);
    Eyes(b, {0.15f, 0.8f, 0.92f}, 0.06f);
    b.Mirrored([&](int) { b.Use(deerCoat).Ellipsoid({0.3f, 0.86f, 0.68f}, {0.14f, 0.05f, 0.07f}, 5); });
    b.Use(deerBelly).Ellipsoid({0, 0.15f, -0.88f}, {0.1f, 0.14f, 0.08f}, 5);
    return b.Finish();
}

MeshPtr CubeDog()
{
    const Color coat = Lerp(orange, wood, 0.45f), ears = wood.Shaded(0.7f);
    ModelBuilder b;
    b.Patterned([](const Vec3& at, const Vec3&) { return at.y < -0.32f ? std::optional<Paint>(cream) : std::nullopt; },
                [&] {
                    b.Use(coat).Ellipsoid({0, -0.12f, -0.05f}, {0.42f, 0.4f, 0.78f}, 10);
                });
    Legs(b, coat, cream, -0.3f, 0.23f, 0.11f);
    b.Use(red).Lathe({{0.24f, 0}, {0.24f, 0.07f}, {0.2f, 0.07f}, {0.2f, 0}, {0.24f, 0}}, 10);
    // The profile ends where it began, which gives the band an inner wall. Its inner radius of
    // 0.21 is just over the neck's, about 0.209 at this height.
    b.At({0, 0.28f, 0.55f}, Euler(-30, 0, 0), [&] {
        b.Use(red).Lathe({{0.26f, 0}, {0.26f, 0.08f}, {0.21f, 0.08f}, {0.21f, 0}, {0.26f, 0}}, 10);
    });
    b.Use(coat).Rod({0, 0.05f, 0.45f}, {0, 0.45f, 0.62f}, 0.22f, 0.2f, 8);
    b.Use(coat).Ellipsoid({0, 0.55f, 0.7f}, {0.3f, 0.28f, 0.3f}, 8);
    b.Use(cream).Box({0, 0.44f, 1.0f}, {0.3f, 0.22f, 0.32f}, 0.06f);
    b.Use(ink).Ellipsoid({0, 0.53f, 1.16f}, {0.07f, 0.05f, 0.04f}, 5);
    b.Use(pink).Box({0, 0.32f, 1.08f}, {0.12f, 0.03f, 0.1f});
    Eyes(b, {0.14f, 0.66f, 0.94f}, 0.065f);
    b.Mirrored([&](int) { b.Use(ears).Ellipsoid({0.3f, 0.5f, 0.6f}, {0.08f, 0.24f, 0.13f}, 6); });
    b.Use(coat).Rod({0, 0.1f, -0.75f}, {0, 0.55f, -1.0f}, 0.09f, 0.04f, 6);
    return b.Finish();
}

// `side` scales X alone, so -1 gives the mirror image and other values would stretch it. Every
// point keeps the sign of `side` in X and stays above and ahead of the middle, so the antler
// belongs whole to one corner piece.
MeshPtr CubeAntler(int side)
{
    const float s = float(side);
    ModelBuilder b;
    b.Use(antler);
    const Vec3 root{s * 0.12f, 0.9f, 0.72f}, bend{s * 0.32f, 1.2f, 0.62f}, tip{s * 0.42f, 1.55f, 0.5f};
    b.Rod(root, bend, 0.05f, 0.04f, 5).Rod(bend, tip, 0.04f, 0.015f, 5);
    b.Rod(bend, bend + Vec3(s * -0.05f, 0.25f, 0.18f), 0.03f, 0.012f, 4);
    b.Rod(Lerp(root, bend, 0.5f), Lerp(root, bend, 0.5f) + Vec3(s * 0.18f, 0.05f, 0.15f), 0.03f, 0.012f, 4);
    return b.Finish();
}

// Triangles are not cut: each goes whole to the corner that holds its middle, so the eight calls
// share out the mesh with no triangle lost or doubled, and seams follow triangle edges. A middle
// exactly on a plane counts as negative. A corner without triangles yields an empty mesh, not
// null.
MeshPtr OctantOf(const Mesh& whole, bool positiveX, bool positiveY, bool positiveZ)
{
    Mesh part;
    const auto isInside = [&](const Vec3& middle) {
        return (middle.x > 0) == positiveX && (middle.y > 0) == positiveY && (middle.z > 0) == positiveZ;
    };
    for (std::size_t i = 0; i + 2 < whole.indices.size(); i += 3) {
        const Vertex& a = whole.vertices[whole.indices[i]];
        const Vertex& b = whole.vertices[whole.indices[i + 1]];
        const Vertex& c = whole.vertices[whole.indices[i + 2]];
        if (!isInside((a.position + b.position + c.position) / 3.0f))
            continue;
        // Corners are copied for each triangle instead of shared, so the indices simply run 0, 1,
        // 2, 3. The index is taken before the push, while the size still equals the new vertex's
        // position.
        for (const Vertex* corner : {&a, &b, &c}) {
            part.indices.push_back(std::uint32_t(part.vertices.size()));
            part.vertices.push_back(*corner);
        }
    }
    part.Commit();
    return std::make_shared<Mesh>(std::move(part));
}

// The sides are 0.97 for a piece 1 m wide, which leaves a gap of 0.03 between neighbouring shells.
MeshPtr PieceShell(const Vec3& centre)
{
    ModelBuilder b;
    b.Use(Paint(glass, 0.25f)).Box(centre, Vec3(0.97f), 0.06f);
    return b.Finish();
}

} // namespace vorrel::models

/*
 * Builds meshes from simple parts and judges them by measurement: enclosed volume, normals,
 * bounds, colours, bone weights and the list of box solids. The volume helper does most of the
 * work, since a hole, a flipped face or an inside-out part each upsets one of its checks. Where a
 * shape has a formula, the expected figure comes from it, with some slack for round shapes made of
 * flat sides.
 */
#include "kits/modelling/model_builder.h"

#include "support/test_world.h"

#include <gtest/gtest.h>

namespace vorrel {
namespace {

/// Expects a closed surface with normals that match its winding, and gives its volume: negative when inside out.
float EnclosedVolume(const Mesh& mesh)
{
    float volume = 0.0f;
    Vec3 openArea;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& first = mesh.vertices[mesh.indices[i]];
        const Vec3 a = first.position;
        // The cross product is twice the triangle's area, along the side its winding faces.
        const Vec3 area =
            Cross(mesh.vertices[mesh.indices[i + 1]].position - a, mesh.vertices[mesh.indices[i + 2]].position - a);
        // Compares only the first corner's normal, and 0.9 allows about 25 degrees, so that
        // smoothly shaded curves pass.
        EXPECT_GT(Dot(Normalized(area), first.normal), 0.9f);
        // Signed volume of the tetrahedron from the origin to this triangle; faces that look away
        // from the origin add and the others subtract.
        volume += Dot(a, area) / 6.0f;
        openArea += area;
    }
    // The area vectors of a closed surface cancel out. Without that the volume would depend on
    // where the origin lies.
    EXPECT_LT(Length(openArea), 1e-3f);
    return volume;
}

TEST(ModelBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored)
{
    const std::vector<Vec2> letterU{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const struct {
        const char* name;
        float volume;
        std::function<void(ModelBuilder&)> build;
    } solids[] = {
        {"box", 6.0f,
         [](auto& b) {
             // A box takes its full size, while the ellipsoid below takes radii: 4/3 pi * 1 * 2 *
             // 3 = 8 pi.
             b.Box({1, 2, 3}, {1, 2, 3});
         }},
        {"bevelled box", 6.667f, [](auto& b) { b.Box({}, Vec3(2.0f), 0.366f); }},
        {"ellipsoid", 8.0f * pi,
         [](auto& b) {
             b.Ellipsoid({}, {1, 2, 3}, 40);
         }},
        {"upright cone", pi,
         [](auto& b) {
             // The second radius of 0 makes a cone: pi * 1 * 3 / 3 = pi.
             b.Rod({}, {0, 3, 0}, 1, 0, 40);
         }},
        {"slanting rod", 5.0f * pi,
         [](auto& b) {
             // From the origin to (3, 0, -4) is 5 long, hence 5 pi.
             b.Rod({}, {3, 0, -4}, 1, 1, 40);
         }},
        {"hoop", 3.0f * pi,
         [](auto& b) {
             // The profile returns to its first point and so closes on itself, leaving the hole
             // open: pi * (4 - 1) * 1.
             b.Lathe({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, 40);
         }},
        {"cup", 7.0f * pi,
         [](auto& b) {
             // The profile ends away from the axis at both ends, so the base and the floor of the
             // cup must be closed for it: 8 pi outside less pi for the hollow.
             b.Lathe({{2, 0}, {2, 2}, {1, 2}, {1, 1}}, 40);
         }},
        {"concave outline", 10.0f, [&](auto& b) { b.Extrude(letterU, 2.0f); }},
        {"reversed and bevelled", 9.88f,
         [&](auto& b) {
             // Listed the other way round, the outline must still face outwards. The bevel takes
             // 0.1 * 0.1 / 2 along an edge of 12 at both ends, so 10 - 0.12 = 9.88.
             b.Extrude({letterU.rbegin(), letterU.rend()}, 2.0f, 0.1f);
         }},
        {"copy", 1.0f, [](auto& b) { b.Include(*ModelBuilder().Box({}, Vec3(1.0f)).Finish()); }},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        ModelBuilder builder;
        // Builds the solid on both sides of x = 0, hence the halved volume and the centre at 0. A
        // mirrored copy with its winding left as it was would count as negative and cancel the
        // first.
        builder.Mirrored([&](int) { builder.At({5, 0, 1}, Euler(10, 20, 30), [&] { solid.build(builder); }); });
        const MeshPtr mesh = builder.Finish();
        EXPECT_NEAR(EnclosedVolume(*mesh) / 2.0f, solid.volume, solid.volume * 0.02f);
        EXPECT_NEAR(mesh->bounds.Centre().x, 0.0f, 1e-4f);
        EXPECT_TRUE(mesh->skin.empty());
    }
}

TEST(ModelBuilder, SmoothLoftKeepsItsGirthRoundABendAndBlendsItsBones)
{
    const Vec2 radius(0.2f);
    ModelBuilder builder;
    builder.Bind(1).Loft({{{0, 0, 0}, radius, {}, {}}, {{0, 2, 2}, radius, {}, 2}, {{0, 4, 0}, radius, {}, 2}},
                         {.sides = 24, .smoothing = 3});
    const MeshPtr mesh = builder.Finish();
    // The cross-section times the length of the path. The straight legs come to 5.66, and the
    // smoothed curve is slightly longer; a tube pinched at the bend would fall short.
    EXPECT_NEAR(EnclosedVolume(*mesh), pi * 0.04f * 5.75f, 0.03f);
    ASSERT_EQ(mesh->skin.size(), mesh->vertices.size());
    for (std::size_t i = 0; i < mesh->skin.size(); ++i) {
        const auto& [bones, weights] = mesh->skin[i];
        // Bone 2 may stand in either slot, so both are looked at.
        const float onSecond = weights[0] * float(bones[0] == 2) + weights[1] * float(bones[1] == 2);
        // The weight climbs from 0 at the first ring to 1 at y = 2 and stays there. A vertex can
        // lie up to the radius of 0.2 above or below the path, which is 0.1 of weight.
        EXPECT_NEAR(onSecond, Clamp01(mesh->vertices[i].position.y / 2.0f), 0.11f);
    }
}

TEST(ModelBuilder, PatternSeesItsOwnFrameAndPaintEndsWithThePart)
{
    const Color coat = Color::Hex(0xFF0000), belly = Color::Hex(0x00FF00);
    auto underside = [&](const Vec3& middle, const Vec3& normal) {
        return middle.y < 0.0f && normal.y < -0.5f ? std::optional<Paint>(belly) : std::nullopt;
    };
    ModelBuilder builder;
    builder.Use(coat).At({0, 10, 0}, Euler(180, 0, 0),
                         [&] { builder.Patterned(underside, [&] { builder.Box({}, Vec3(1.0f)); }).Use(belly); });
    const MeshPtr mesh = builder.Box({}, Vec3(1.0f)).Finish();
    // The first box is upside down at y = 10, so its own underside ends up on top and is the only
    // part in the belly colour. The second box shows that neither the pattern nor the paint chosen
    // inside the part leaks out.
    for (const Vertex& vertex : mesh->vertices)
        EXPECT_EQ(vertex.color, vertex.position.y > 5.0f && vertex.normal.y > 0.5f ? belly : coat);
}

TEST(ModelBuilder, ABoxSquareToTheMeshIsASolidUnlessThinBevelledTurnedAslantOrSkinned)
{
    const Vec3 size(4, 2, 3);
    const auto solidsOf = [](const std::function<void(ModelBuilder&)>& build) {
        ModelBuilder builder;
        build(builder);
        return builder.Finish()->solids;
    };
    const Bounds plain{{-2, 0, -1.5f}, {2, 2, 1.5f}};
    EXPECT_EQ(solidsOf([&](ModelBuilder& b) { b.Box({0, 1, 0}, size); }).size(), 1u);
    const Bounds noted = solidsOf([&](ModelBuilder& b) { b.Box({0, 1, 0}, size); }).at(0);
    EXPECT_EQ(noted.min, plain.min);
    EXPECT_EQ(noted.max, plain.max);

    const Bounds turned = solidsOf([&](ModelBuilder& b) {
                              b.At({5, 0, 0}, Yaw(90), [&] { b.Box({0, 1, 0}, size); });
                          }).at(0);
    // The sizes along X and Z change places.
    EXPECT_THAT(turned.Size(), IsNear(Vec3(3, 2, 4), 1e-4f)) << "a quarter turn keeps it square";
    EXPECT_THAT(turned.Centre(), IsNear(Vec3(5, 1, 0), 1e-4f));

    const MeshPtr part = ModelBuilder().Box({0, 1, 0}, size).Finish();
    const auto included = solidsOf([&](ModelBuilder& b) {
        b.Mirrored([&](int) { b.At({3, 0, 0}, [&] { b.Include(*part); }); });
    });
    ASSERT_EQ(included.size(), 2u) << "an included part brings its solids, mirrored too";
    EXPECT_THAT(included[1].Centre(), IsNear(Vec3(-3, 1, 0), 1e-4f));

    EXPECT_TRUE(solidsOf([&](ModelBuilder& b) { b.Box({}, {4, 0.1f, 3}); }).empty()) << "thin";
    EXPECT_TRUE(solidsOf([&](ModelBuilder& b) { b.Box({}, size, 0.1f); }).empty()) << "bevelled";
    EXPECT_TRUE(solidsOf([&](ModelBuilder& b) { b.At({}, Yaw(30), [&] { b.Box({}, size); }); }).empty()) << "aslant";
    // One bound part is enough to leave the whole mesh without solids, even though the first box
    // was added before the binding.
    EXPECT_TRUE(solidsOf([&](ModelBuilder& b) { b.Box({}, size).Bind(1).Box({0, 3, 0}, size); }).empty()) << "skinned";
}

} // namespace
} // namespace vorrel

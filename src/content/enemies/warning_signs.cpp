/*
 * Builds three warning shapes at unit size and hangs them on an enemy as hidden, scaled children.
 * Each public function makes its mesh on the first call and shares it among later signs; AddSign
 * gives every sign its own scale and opacity. The caller gets the child back and has to activate
 * it.
 */
#include "content/enemies/warning_signs.h"

#include "content/models/palette.h"
#include "engine/render/mesh_renderer.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

constexpr float aboveKerbs = 0.18f;
constexpr float groundSignOpacity = 0.8f;
constexpr int chevronCount = 6;

const Paint alarm(palette::red, 1.0f);

MeshPtr MarkMesh()
{
    ModelBuilder model;
    // The bar starts at 0.2 and the dot below ends at 0.155, which leaves the gap between them.
    model.Use(alarm).Lathe({{0.04f, 0.2f}, {0.11f, 0.56f}, {0.07f, 0.63f}}, 6);
    return model.Ellipsoid({0, 0.08f, 0}, Vec3(0.075f), 6).Finish();
}

/// One metre wide and one long.
MeshPtr LaneMesh()
{
    constexpr float pitch = 1.0f / chevronCount;
    constexpr float sweep = pitch * 0.35f;
    ModelBuilder model;
    model.Use(alarm).Mirrored([&](int) {
        for (int i = 0; i < chevronCount; ++i) {
            // The 0.3 makes the last tip end exactly at the lane's end: (5 + 0.3 + 0.7) / 6 = 1.
            // The middle lies one sweep ahead of the edge, so the chevrons point to +Z.
            const float z = (i + 0.3f) * pitch;
            model.Face({{0, 0, z + sweep}, {0, 0, z + 2.0f * sweep}, {0.5f, 0, z + sweep}, {0.5f, 0, z}});
        }
    });
    return model.Finish();
}

/// One metre in radius.
MeshPtr RingMesh()
{
    ModelBuilder model;
    model.Use(alarm);
    for (const Vec2& band : {Vec2(0.88f, 1.0f), Vec2(0.58f, 0.62f)})
        model.Lathe({{band.x, 0.0f}, {band.y, 0.0f}, {band.y, 0.02f}, {band.x, 0.02f}, {band.x, 0.0f}}, 24);
    return model.Finish();
}

SceneObject& AddSign(SceneObject& enemy, const MeshPtr& mesh, const Vec3& position, const Vec3& scale, float opacity)
{
    SceneObject& sign = enemy.AddChild("Warning", position);
    sign.SetLocalScale(scale);
    sign.SetActive(false);
    auto& renderer = sign.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.tint.a = opacity;
    renderer.castsShadow = false;
    return sign;
}

} // namespace

SceneObject& AddWarningMark(SceneObject& enemy, float height)
{
    static const MeshPtr mesh = MarkMesh();
    // Grows with height above 2.5 and never shrinks below full size: 5 gives a scale of 2, while 2
    // gives 1.
    return AddSign(enemy, mesh, axis::up * height, Vec3(std::max(1.0f, height * 0.4f)), 1.0f);
}

SceneObject& AddWarningLane(SceneObject& enemy, float width, float length)
{
    static const MeshPtr mesh = LaneMesh();
    return AddSign(enemy, mesh, axis::up * aboveKerbs, {width, 1.0f, length}, groundSignOpacity);
}

SceneObject& AddWarningRing(SceneObject& enemy, const Vec3& centre, float radius)
{
    static const MeshPtr mesh = RingMesh();
    return AddSign(enemy, mesh, centre + axis::up * aboveKerbs, {radius, 1.0f, radius}, groundSignOpacity);
}

} // namespace vorrel

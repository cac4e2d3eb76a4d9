/*
 * Builds a man in a suit whose head is a television set. The body uses the human anatomy and the
 * same biped, greeting and dancing clips as the townsfolk, so he moves as they do. The picture is
 * not part of the skin: it is a separate flat mesh on the head, and its renderer is handed back to
 * the caller. Controller, blueprint and screen mesh are made on the first call and shared by later
 * ones.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/human.h"
#include "content/creatures/rig/biped_body.h"
#include "content/creatures/rig/biped_clips.h"
#include "content/creatures/rig/blueprint.h"
#include "engine/render/mesh_renderer.h"

namespace vorrel {
namespace {

constexpr Color suit = palette::slate.Shaded(0.7f);
constexpr Color cabinet = palette::wood;
// The dark panel behind ends at z 0.18, so the picture floats 0.005 in front of it and the two do
// not flicker through each other.
constexpr Vec3 screenCentre{0, 0.2f, 0.185f}; ///< On the head bone.
// Smaller than the 0.4 by 0.3 panel, which leaves a dark rim of 0.02 all round.
constexpr Vec2 screenSize{0.36f, 0.26f};

/// A wooden set with two knobs and a rabbit-ear aerial, its screen left open for the picture.
void AddSet(Sculptor& model)
{
    model.Use(suit.Shaded(0.9f)).Rod({0, -0.09f, 0}, {0, 0.03f, 0}, 0.055f, 0.055f, 5);
    model.Use(cabinet).Box({0, 0.2f, 0.0f}, {0.5f, 0.36f, 0.36f}, 0.03f);
    model.Use(palette::ink).Box({0, 0.2f, 0.17f}, {0.4f, 0.3f, 0.02f});
    // With a radius of 0.025 round x 0.225, the knobs just fill the strip between the panel's edge
    // at 0.2 and the cabinet's at 0.25.
    for (float y : {0.12f, 0.26f})
        model.Use(palette::steel).Rod({0.225f, y, 0.17f}, {0.225f, y, 0.2f}, 0.025f, 0.025f, 6);
    model.Mirrored([&](int) {
        model.Use(palette::steel).Rod({0.03f, 0.38f, -0.05f}, {0.2f, 0.7f, -0.1f}, 0.008f, 0.006f, 4);
        model.Use(palette::red).Ellipsoid({0.2f, 0.7f, -0.1f}, Vec3(0.025f), 5);
    });
}

MeshPtr TVManSkin()
{
    const Anatomy& anatomy = HumanAnatomy();
    Sculptor model(MakeSkeleton(anatomy));
    AddBipedBody(model, anatomy,
                 {.shirt = suit,
                  .forearms = suit,
                  .hands = Lerp(palette::cream, palette::pink, 0.35f),
                  .trousers = suit.Shaded(0.85f),
                  .shins = suit.Shaded(0.85f),
                  .feet = palette::hoof,
                  .hips = {0.18f, 0.125f},
                  .waist = {0.175f, 0.125f},
                  .shoulders = {0.22f, 0.13f},
                  .handRadius = 0.058f,
                  .footSize = {0.11f, 0.1f, 0.26f}});
    model.Bind(model.On(bone::chest)).At({0, 1.3f, 0.112f}, [&] {
        model.Use(palette::red)
            .Extrude({{-0.018f, 0}, {0.018f, 0}, {0.036f, -0.2f}, {0, -0.25f}, {-0.036f, -0.2f}}, 0.03f);
    });
    model.AtBone(bone::head, [&] { AddSet(model); });
    return model.Skin();
}

/// A flat picture facing +Z, its texture the right way up.
MeshPtr ScreenMesh()
{
    auto mesh = std::make_shared<Mesh>();
    const Vec2 half = screenSize * 0.5f;
    // The picture's u grows towards -X and its v downwards: corner (-1, -1) lands at x 0.18, y
    // -0.13 with uv (0, 1).
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        mesh->vertices.push_back({.position = Vec3(-corner.x * half.x, corner.y * half.y, 0.0f),
                                  .normal = axis::forward,
                                  .color = Color::White(),
                                  .uv = {(corner.x + 1.0f) * 0.5f, (1.0f - corner.y) * 0.5f}});
    // Negating x reversed the order of the corners, so the triangles run 0, 2, 1 to keep their
    // front on +Z, the side of the normal.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->Commit();
    return mesh;
}

} // namespace

TVManCreature AddTVMan(SceneObject& body)
{
    static const ControllerPtr controller = [] {
        EnemyClips clips = BipedClips(HumanAnatomy());
        clips.greet = GreetClip(HumanAnatomy());
        clips.dance = DanceClip(HumanAnatomy());
        return EnemyAnimation(clips);
    }();
    static const CreatureBlueprint blueprint = MakeBlueprint(HumanAnatomy(), TVManSkin(), controller);
    static const MeshPtr screenMesh = ScreenMesh();
    TVManCreature tvMan{AddCreature(body, blueprint)};
    // A child of the head, so the picture follows its movements. Each TV man gets a renderer of
    // his own, and just the mesh is shared.
    auto& screen = tvMan.head->AddChild("Screen", screenCentre).Add<MeshRenderer>();
    screen.mesh = screenMesh;
    screen.castsShadow = false;
    tvMan.screen = &screen;
    return tvMan;
}

} // namespace vorrel

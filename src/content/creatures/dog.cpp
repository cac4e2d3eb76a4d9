/*
 * Builds a dog's skin from simple shapes and adds creatures that share it. One anatomy table feeds
 * the skeleton, the body shapes and the controller, so a joint moved there moves in all three.
 * Barrel, neck and legs are placed from that table, while head, ears and tail are modelled around
 * their own bones. The blueprint is made on the first AddDog call and reused by later ones.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/quadruped_body.h"
#include "content/creatures/rig/quadruped_clips.h"

namespace vorrel {
namespace {

constexpr Color coat = palette::sand;
constexpr Color patch = palette::wood;

const Anatomy anatomy{.pelvis = {0, 0.62f, -0.35f},
                      .chest = {0, 0.64f, 0.05f},
                      .neck = {0, 0.74f, 0.38f},
                      .head = {0, 0.98f, 0.55f},
                      .face = {0, 0.98f, 0.7f},
                      .arm = {{0.16f, 0.56f, 0.32f}, {0.17f, 0.3f, 0.36f}, {0.17f, 0.07f, 0.33f}, 0.06f},
                      .leg = {{0.16f, 0.56f, -0.4f}, {0.17f, 0.32f, -0.48f}, {0.17f, 0.07f, -0.42f}, 0.065f},
                      .ear = Vec3(0.12f, 1.1f, 0.52f),
                      .tail = Vec3(0, 0.72f, -0.68f),
                      .bodyRadius = 0.24f,
                      .headRadius = 0.17f,
                      .mass = 30.0f};

void AddHead(Sculptor& model)
{
    model.Use(coat).Ellipsoid({0, 0.04f, 0}, {0.17f, 0.16f, 0.18f}, 7);
    model.Use(palette::white)
        .Loft({{{0, -0.02f, 0.1f}, {0.11f, 0.09f}}, {{0, -0.04f, 0.3f}, {0.07f, 0.06f}}}, {.sides = 6});
    // The nose reaches from z 0.28 to 0.34, so it sticks out past the muzzle's last ring at 0.3.
    model.Use(palette::ink).Ellipsoid({0, -0.01f, 0.31f}, {0.045f, 0.035f, 0.03f}, 5);
    model.Use(palette::pink).Box({0, -0.09f, 0.22f}, {0.07f, 0.015f, 0.09f});
    model.Eyes({0.07f, 0.08f, 0.13f}, {.radius = 0.035f, .outwards = 20.0f, .isStern = false});
}

void AddCurlyTail(Sculptor& model)
{
    // The rings rise backwards to z -0.08, then come forward over the root to 0.08, which makes
    // the curl. The last ring has no size and closes the tip.
    model.Loft({{{0, 0, 0}, Vec2(0.045f), coat},
                {{0, 0.12f, -0.08f}, Vec2(0.04f)},
                {{0, 0.22f, 0.0f}, Vec2(0.03f)},
                {{0, 0.16f, 0.08f}, {}}},
               {.sides = 5});
}

MeshPtr DogSkin()
{
    const QuadrupedBody body{.coat = coat,
                             .stockings = palette::white,
                             .hooves = palette::white.Shaded(0.85f),
                             .depth = 1.0f,
                             .neckRoot = {0.13f, 0.14f},
                             .neckEnd = {0.1f, 0.1f},
                             .thighRadius = 0.09f,
                             .hoofRadius = 0.055f};
    Sculptor model(MakeSkeleton(anatomy));
    model.Patterned(
        [](const Vec3& at, const Vec3&) {
            // A ball of radius 0.17 centred off the midline marks one flank only: the mirrored
            // point at x -0.12 is 0.24 away and gets no patch.
            return Distance(at, {0.12f, 0.75f, -0.3f}) < 0.17f ? std::optional<Paint>(patch) : std::nullopt;
        },
        [&] {
            AddBarrel(model, anatomy, body);
            AddNeckAndLegs(model, anatomy, body);
        });
    model.AtBone(bone::head, [&] { AddHead(model); });
    model.AtBonePair("Ear", [&] { model.Leaf({}, {0.06f, -0.16f, 0.02f}, {0.06f, 0.02f}, patch, palette::pink); });
    model.AtBone(bone::tail, [&] { AddCurlyTail(model); });
    return model.Skin();
}

} // namespace

Creature AddDog(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, DogSkin(), QuadrupedController(anatomy));
    return AddCreature(body, blueprint);
}

} // namespace vorrel

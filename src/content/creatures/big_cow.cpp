/*
 * Builds one cow body, with or without police kit, and hands it out as creatures that differ in
 * outfit and animation. The shared anatomy places the bones and is also passed to the sculpting
 * and the animation, so a changed joint reaches them together. A blueprint is made on the first
 * call that needs it and reused for later bodies. Shapes made inside AtBone are measured from that
 * bone, while the udder and bell are measured from the model's origin on the ground.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/residents.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/police_kit.h"
#include "content/creatures/rig/quadruped_body.h"
#include "content/creatures/rig/quadruped_clips.h"
#include "content/creatures/rig/resident_animation.h"

namespace vorrel {
namespace {

// Joints are in metres, with the ground at y = 0 and the nose towards +Z. Limbs and ear are given
// for the +X side alone, and "arm" means the front leg. The udder and bell are placed by plain
// numbers, so move them by hand if the pelvis or neck moves.
const Anatomy anatomy{.pelvis = {0, 3.0f, -1.5f},
                      .chest = {0, 3.0f, 0.1f},
                      .neck = {0, 3.35f, 1.7f},
                      .head = {0, 4.0f, 2.7f},
                      .face = {0, 3.9f, 3.2f},
                      .arm = {{0.72f, 2.5f, 1.35f}, {0.74f, 1.2f, 1.43f}, {0.74f, 0.33f, 1.35f}, 0.29f},
                      .leg = {{0.72f, 2.6f, -1.55f}, {0.76f, 1.25f, -1.85f}, {0.76f, 0.33f, -1.7f}, 0.3f},
                      .ear = Vec3(0.66f, 4.22f, 2.75f),
                      .tail = Vec3(0, 3.8f, -2.35f),
                      .jaw = Vec3(0, 3.62f, 3.55f),
                      .bodyRadius = 1.25f,
                      .headRadius = 0.8f,
                      .mass = 900.0f};

// Tests a point against spheres, with the centre in xyz and the radius in w. The point (1.25, 3,
// -1.5) is about 0.52 from the first centre, less than 0.85, so it turns black. The blots are not
// mirrored, so the flanks differ.
std::optional<Paint> Patches(const Vec3& at, const Vec3&)
{
    constexpr std::array<Vec4, 7> blots{{{1.1f, 3.5f, -1.5f, 0.85f},
                                         {1.1f, 2.5f, 1.1f, 0.8f},
                                         {-1.1f, 3.5f, 1.2f, 0.85f},
                                         {-1.1f, 2.7f, -1.3f, 0.8f},
                                         {0.3f, 4.3f, 1.0f, 0.6f},
                                         {-0.4f, 3.9f, -2.2f, 0.7f},
                                         {0.4f, 2.8f, -2.5f, 0.5f}}};
    const bool isBlack =
        std::ranges::any_of(blots, [&](const Vec4& blot) { return Distance(Vec3(blot), at) < blot.w; });
    return isBlack ? std::optional<Paint>(palette::ink) : std::nullopt;
}

void AddHead(Sculptor& model, bool isInUniform)
{
    // Blackens one side of the skull, round the eye at x = 0.45, y = 0.3. The muzzle, horns and
    // eyes are made after the pattern ends and keep their own colours.
    model.Patterned(
        [](const Vec3& at, const Vec3&) {
            return at.x > 0.3f && at.y > -0.3f ? std::optional<Paint>(palette::ink) : std::nullopt;
        },
        [&] {
            model.Loft({{{0, 0.05f, -0.4f}, Vec2(0.5f), palette::white},
                        {{0, 0.05f, 0.15f}, {0.78f, 0.76f}},
                        {{0, -0.08f, 0.7f}, {0.66f, 0.66f}},
                        {{0, -0.3f, 1.1f}, {0.52f, 0.46f}}},
                       {.sides = 8});
        });
    model.Use(palette::pink).Box({0, -0.38f, 1.25f}, {1.2f, 0.8f, 0.7f}, 0.2f);
    model.Mirrored([&](int) {
        // The muzzle's front is at 1.25 + 0.7 / 2 = 1.6, so the nostrils lie 0.005 ahead of it and
        // stay visible.
        model.Stud(palette::hoof, {0.24f, -0.3f, 1.605f}, {0.09f, 0.12f}, 0.02f);
        // The root ring lies inside the skull, which hides its open end.
        model.Loft({{{0.4f, 0.45f, 0.1f}, Vec2(0.19f), palette::antler},
                    {{0.95f, 0.68f, 0.15f}, Vec2(0.16f)},
                    {{1.2f, 1.05f, 0.3f}, Vec2(0.1f)},
                    {{1.15f, 1.45f, 0.45f}, {}}},
                   {.sides = 5, .capped = false});
    });
    model.Eyes({0.45f, 0.3f, 0.8f}, {.radius = 0.21f, .outwards = 28.0f, .brow = palette::slate});
    if (isInUniform)
        AddPoliceCap(model, {0, 0.72f, 0.05f}, 0.46f);
}

void AddUdderAndBell(Sculptor& model)
{
    model.Bind(model.On(bone::pelvis)).Use(palette::pink).Ellipsoid({0, 1.75f, -0.95f}, {0.5f, 0.45f, 0.55f}, 6);
    model.Mirrored([&](int) {
        for (float z : {-1.13f, -0.77f})
            model.Rod({0.18f, 1.5f, z}, {0.24f, 1.1f, z}, 0.1f, 0.06f, 3);
    });
    model.Bind(model.On(bone::neck)).At({0, 2.3f, 2.75f}, [&] {
        model.Use(palette::yellow).Lathe({{0.36f, 0}, {0.25f, 0.5f}, {0.08f, 0.62f}, {0.08f, 1.0f}}, 6);
    });
}

/// The police's cap and vest; a cow to ride goes without.
MeshPtr CowSkin(bool isInUniform)
{
    const QuadrupedBody body{.coat = palette::white,
                             .stockings = palette::white,
                             .hooves = palette::hoof,
                             .depth = 1.05f,
                             .neckRoot = {0.95f, 1.0f},
                             .neckEnd = {0.6f, 0.65f},
                             .thighRadius = 0.6f,
                             .hoofRadius = 0.36f};
    Sculptor model(MakeSkeleton(anatomy));
    // One pattern covers barrel, neck and legs, so a blot can run across the seams between them.
    // The vest and udder come later and stay unspotted.
    model.Patterned(Patches, [&] {
        AddBarrel(model, anatomy, body);
        AddNeckAndLegs(model, anatomy, body);
    });
    if (isInUniform)
        AddVest(model, anatomy, body);
    AddUdderAndBell(model);
    model.AtBone(bone::head, [&] { AddHead(model, isInUniform); });
    model.AtBone(bone::jaw, [&] { model.Use(palette::pink).Box({0, -0.12f, 0.1f}, {0.9f, 0.2f, 0.5f}, 0.08f); });
    model.AtBonePair("Ear", [&] { model.Leaf({}, {0.85f, -0.12f, 0}, {0.27f, 0.1f}, palette::ink, palette::pink); });
    AddTuftedTail(model, 2.2f, palette::white, palette::ink);
    return model.Skin();
}

} // namespace

Creature AddBigCow(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, CowSkin(true), QuadrupedController(anatomy));
    return AddCreature(body, blueprint);
}

Creature AddRidingCow(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, CowSkin(false), QuadrupedController(anatomy));
    return AddCreature(body, blueprint);
}

// Looks like the riding cow, but moves by a resident's animation built on the quadruped gaits.
Creature AddFarmCow(SceneObject& body)
{
    static const CreatureBlueprint blueprint =
        MakeBlueprint(anatomy, CowSkin(false), ResidentAnimation(anatomy, {.gaits = QuadrupedGaits(anatomy)}));
    return AddCreature(body, blueprint);
}

} // namespace vorrel

/*
 * Models a hippo as one skin over a quadruped skeleton and adds it to a scene object. The barrel,
 * neck and legs come from the shared quadruped parts, painted through a pattern that lightens the
 * underside, while head, jaw, ears and tail are sculpted here on their own bones. The skin, the
 * anatomy and an animation built from quadruped gaits make one blueprint, kept for later hippos.
 */
#include "content/creatures/residents.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/quadruped_body.h"
#include "content/creatures/rig/quadruped_clips.h"
#include "content/creatures/rig/resident_animation.h"

namespace vorrel {
namespace {

constexpr Color hide = Lerp(palette::slate, palette::pink, 0.35f);
constexpr Color belly = Lerp(palette::pink, palette::cream, 0.3f);

const Anatomy anatomy{.pelvis = {0, 0.95f, -0.75f},
                      .chest = {0, 1.0f, 0.25f},
                      .neck = {0, 1.05f, 0.85f},
                      .head = {0, 1.1f, 1.05f},
                      .face = {0, 1.05f, 1.4f},
                      .arm = {{0.42f, 0.75f, 0.55f}, {0.44f, 0.42f, 0.58f}, {0.44f, 0.1f, 0.55f}, 0.16f},
                      .leg = {{0.42f, 0.75f, -0.8f}, {0.44f, 0.42f, -0.74f}, {0.44f, 0.1f, -0.8f}, 0.17f},
                      .ear = Vec3(0.2f, 1.42f, 1.02f),
                      .tail = Vec3(0, 1.1f, -1.35f),
                      .jaw = Vec3(0, 0.96f, 1.22f),
                      .bodyRadius = 0.62f,
                      .headRadius = 0.42f,
                      .mass = 900.0f};

void AddHead(Sculptor& model)
{
    model.Use(hide).Loft({{{0, 0.12f, -0.2f}, {0.38f, 0.36f}},
                          {{0, 0.14f, 0.15f}, {0.36f, 0.3f}},
                          {{0, 0.04f, 0.45f}, {0.42f, 0.28f}},
                          {{0, 0.0f, 0.66f}, {0.36f, 0.22f}}},
                         {.sides = 8});
    model.Mirrored([&](int) {
        model.Stud(palette::ink, {0.12f, 0.16f, 0.66f}, {0.045f, 0.03f}, 0.01f, 4);
        model.Use(hide).Ellipsoid({0.2f, 0.27f, 0.05f}, Vec3(0.09f), 5);
    });
    model.Eyes({0.17f, 0.3f, 0.1f}, {.radius = 0.08f, .outwards = 30.0f, .isStern = false});
}

// The jaw is modelled apart from the head, on its own bone, so that it can move by itself. The
// anatomy's `.jaw` gives that bone its place.
void AddJaw(Sculptor& model)
{
    model.Use(hide).Box({0, -0.1f, 0.22f}, {0.62f, 0.16f, 0.5f}, 0.05f);
    // Smaller than the hide box in each dimension but set higher, so the pink shows on top inside
    // a rim of hide.
    model.Use(palette::pink).Box({0, -0.01f, 0.22f}, {0.52f, 0.04f, 0.42f});
    model.Mirrored([&](int) {
        model.Use(palette::white).Rod({0.2f, -0.02f, 0.4f}, {0.2f, 0.1f, 0.42f}, 0.03f, 0.0f, 4);
    });
}

MeshPtr HippoSkin()
{
    const QuadrupedBody body{.coat = hide,
                             .stockings = hide,
                             .hooves = Lerp(hide, palette::ink, 0.4f),
                             .depth = 1.0f,
                             .neckRoot = Vec2(0.5f),
                             .neckEnd = Vec2(0.42f),
                             .thighRadius = 0.26f,
                             .hoofRadius = 0.17f};
    Sculptor model(MakeSkeleton(anatomy));
    model.Patterned(
        [](const Vec3& at, const Vec3& normal) {
            // A point must both face down by more than 30 degrees and lie below 0.9. With a
            // normal.y of -0.8, a point at height 0.6 takes the belly colour and one at 1.0 keeps
            // its part's own paint, as does a flank with a normal.y of -0.2.
            return normal.y < -0.5f && at.y < 0.9f ? std::optional<Paint>(belly) : std::nullopt;
        },
        [&] {
            AddBarrel(model, anatomy, body);
            AddNeckAndLegs(model, anatomy, body);
        });
    model.AtBone(bone::head, [&] { AddHead(model); });
    model.AtBone(bone::jaw, [&] { AddJaw(model); });
    model.AtBonePair("Ear", [&] { model.Leaf({}, {0.03f, 0.12f, -0.04f}, {0.05f, 0.02f}, hide, palette::pink); });
    model.AtBone(bone::tail, [&] { model.Use(hide).Rod({}, {0, -0.25f, -0.08f}, 0.05f, 0.02f, 4); });
    return model.Skin();
}

} // namespace

Creature AddHippo(SceneObject& body)
{
    static const CreatureBlueprint blueprint =
        MakeBlueprint(anatomy, HippoSkin(), ResidentAnimation(anatomy, {.gaits = QuadrupedGaits(anatomy)}));
    return AddCreature(body, blueprint);
}

} // namespace vorrel

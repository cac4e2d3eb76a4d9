/*
 * Builds a panda on the four-legged rig: shared code shapes the barrel, neck and legs, Markings
 * paints them by position, and the head, jaw, ears and tail are then sculpted at their bones. The
 * skin, the anatomy and a set of quadruped gaits make one blueprint, kept for later calls.
 */
#include "content/creatures/residents.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/quadruped_body.h"
#include "content/creatures/rig/quadruped_clips.h"
#include "content/creatures/rig/resident_animation.h"

namespace vorrel {
namespace {

const Anatomy anatomy{.pelvis = {0, 0.72f, -0.42f},
                      .chest = {0, 0.8f, 0.18f},
                      .neck = {0, 0.9f, 0.5f},
                      .head = {0, 0.98f, 0.66f},
                      .face = {0, 1.0f, 0.86f},
                      .arm = {{0.25f, 0.62f, 0.35f}, {0.27f, 0.35f, 0.38f}, {0.27f, 0.08f, 0.35f}, 0.11f},
                      .leg = {{0.25f, 0.6f, -0.45f}, {0.27f, 0.33f, -0.4f}, {0.27f, 0.08f, -0.45f}, 0.12f},
                      .ear = Vec3(0.17f, 1.24f, 0.66f),
                      .tail = Vec3(0, 0.8f, -0.8f),
                      .jaw = Vec3(0, 0.9f, 0.8f),
                      .bodyRadius = 0.38f,
                      .headRadius = 0.28f,
                      .mass = 110.0f};

/// Black legs and a black band over the shoulders.
std::optional<Paint> Markings(const Vec3& at, const Vec3&)
{
    // The limits are matched to the anatomy above: the legs' top joints lie at heights 0.62 and
    // 0.6, and the chest at z 0.18 falls inside the shoulder band. A point at height 0.9 and z 0.2
    // turns ink; at z -0.4 it gets no paint from here and keeps the coat.
    const bool isLeg = at.y < 0.55f;
    const bool isShoulder = at.z > 0.05f && at.z < 0.45f && at.y > 0.55f;
    return isLeg || isShoulder ? std::optional<Paint>(palette::ink) : std::nullopt;
}

void AddHead(Sculptor& model)
{
    model.Use(palette::white).Ellipsoid({0, 0.04f, 0.1f}, {0.27f, 0.24f, 0.25f}, 8);
    model.Use(palette::white).Ellipsoid({0, -0.04f, 0.3f}, {0.12f, 0.09f, 0.1f}, 6);
    model.Stud(palette::ink, {0, 0.0f, 0.4f}, {0.04f, 0.03f}, 0.02f, 4);
    model.Mirrored([&](int) {
        // The dark patch is 0.03 deep at z 0.28, so its front lies near 0.31, where the eyes below
        // are set; move the two together, or the patch may cover the eye.
        model.At({0.09f, 0.07f, 0.28f}, Euler(0, 20, -30), [&] {
            model.Use(palette::ink).Ellipsoid({}, {0.07f, 0.05f, 0.03f}, 5);
        });
    });
    model.Eyes({0.09f, 0.08f, 0.31f}, {.radius = 0.035f, .outwards = 25.0f, .isStern = false});
}

MeshPtr PandaSkin()
{
    const QuadrupedBody body{.coat = palette::white,
                             .stockings = palette::ink,
                             .hooves = palette::ink,
                             .depth = 1.05f,
                             .neckRoot = Vec2(0.3f),
                             .neckEnd = Vec2(0.24f),
                             .thighRadius = 0.16f,
                             .hoofRadius = 0.11f};
    Sculptor model(MakeSkeleton(anatomy));
    // The pattern covers what is sculpted inside this call; the parts added after it keep their
    // own paint.
    model.Patterned(Markings, [&] {
        AddBarrel(model, anatomy, body);
        AddNeckAndLegs(model, anatomy, body);
    });
    model.AtBone(bone::head, [&] { AddHead(model); });
    model.AtBone(bone::jaw, [&] { model.Use(palette::white).Box({0, -0.07f, 0.06f}, {0.16f, 0.06f, 0.14f}, 0.02f); });
    model.AtBonePair("Ear", [&] { model.Use(palette::ink).Ellipsoid({}, {0.07f, 0.07f, 0.04f}, 5); });
    model.AtBone(bone::tail, [&] { model.Use(palette::white).Ellipsoid({}, Vec3(0.06f), 4); });
    return model.Skin();
}

} // namespace

Creature AddPanda(SceneObject& body)
{
    static const CreatureBlueprint blueprint =
        MakeBlueprint(anatomy, PandaSkin(), ResidentAnimation(anatomy, {.gaits = QuadrupedGaits(anatomy)}));
    return AddCreature(body, blueprint);
}

} // namespace vorrel

/*
 * Models the raccoon, a quadruped whose head, ears and ringed tail are sculpted here while the
 * shared quadruped code makes the barrel, neck, legs and controller. The anatomy is not upright,
 * so its arms are forelegs: the ragdoll gains a neck limb and all four limb ends count as feet.
 * The blueprint is built on the first call to AddRaccoon and shared by every raccoon after it.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/quadruped_body.h"
#include "content/creatures/rig/quadruped_clips.h"

namespace vorrel {
namespace {

constexpr Color fur = Lerp(palette::slate, palette::steel, 0.45f);
constexpr Color belly = Lerp(palette::steel, palette::white, 0.5f);
constexpr Color mask = palette::ink;

/// Big enough for the deer to ride: the town's raccoons are on the large side.
const Anatomy anatomy{.pelvis = {0, 1.05f, -0.55f},
                      .chest = {0, 1.0f, 0.1f},
                      .neck = {0, 1.12f, 0.55f},
                      .head = {0, 1.3f, 0.85f},
                      .face = {0, 1.28f, 1.05f},
                      .arm = {{0.3f, 0.9f, 0.45f}, {0.3f, 0.45f, 0.5f}, {0.3f, 0.1f, 0.48f}, 0.09f},
                      .leg = {{0.32f, 0.95f, -0.6f}, {0.32f, 0.48f, -0.72f}, {0.32f, 0.1f, -0.62f}, 0.09f},
                      .ear = Vec3(0.2f, 1.55f, 0.8f),
                      .tail = Vec3(0, 1.15f, -1.05f),
                      .bodyRadius = 0.5f,
                      .headRadius = 0.3f,
                      .mass = 200.0f};

/// Larger than life, so that the mask and the ruffs read from the saddle and across a street.
constexpr float headScale = 1.25f;

void AddHead(Sculptor& model)
{
    // The scale works about the head joint, so sizes and offsets below grow together: the nose at
    // 0.46 ends up 0.46 * 1.25 = 0.575 in front of the joint.
    model.At({}, Quat(), Vec3(headScale), [&] {
        model.Loft({{{0, 0.02f, -0.2f}, {0.24f, 0.22f}, fur},
                    {{0, 0.0f, 0.05f}, {0.3f, 0.26f}},
                    {{0, -0.05f, 0.3f}, {0.16f, 0.13f}, belly},
                    {{0, -0.08f, 0.45f}, {0.06f, 0.05f}}},
                   {.sides = 7});
        model.Stud(mask, {0, -0.07f, 0.46f}, {0.05f, 0.04f}, 0.03f, 4);
        // The bandit's mask: a dark band from eye to eye over the bridge of the nose, under a pale brow.
        model.Use(mask).Rod({-0.1f, 0.05f, 0.28f}, {0.1f, 0.05f, 0.28f}, 0.04f, 0.04f, 5);
        model.Mirrored([&](int) {
            // The patch is turned outwards by 28 degrees to lie along the side of the face, close
            // to the 30 degrees of the eyes that sit on it.
            model.At({0.13f, 0.06f, 0.2f}, Euler(0, 28, -12), [&] {
                model.Use(mask).Ellipsoid({}, {0.13f, 0.08f, 0.06f}, 6);
            });
            model.At({0.1f, 0.17f, 0.16f}, Euler(0, 20, -8), [&] {
                model.Use(belly).Ellipsoid({}, {0.11f, 0.035f, 0.045f}, 5);
            });
            model.Use(belly).Rod({0.16f, -0.06f, 0.12f}, {0.33f, -0.1f, -0.02f}, 0.08f, 0.0f, 5); // A cheek ruff.
        });
        model.Eyes({0.12f, 0.07f, 0.25f}, {.radius = 0.045f, .outwards = 30.0f, .isStern = false});
    });
}

void AddRingedTail(Sculptor& model)
{
    model.AtBone(bone::tail, [&] {
        std::vector<Ring> rings;
        for (int ring = 0; ring <= 8; ++ring) {
            const float t = float(ring) / 8.0f;
            // The tail swells from 0.08 at the root to 0.08 + 0.12 = 0.2 at ring 4. At ring 8 the
            // sine is back near zero and the extra -0.2 takes the radius to about -0.12, which the
            // clamp below turns into 0, so the tail closes in a point.
            const float radius = 0.08f + 0.12f * std::sin(t * pi) + (ring == 8 ? -0.2f : 0.0f);
            // Squaring t keeps the root level and curls the end up: halfway the rise is only 0.06
            // of the final 0.25. Odd rings are dark and even ones fur.
            rings.push_back({{0, 0.25f * t * t, -0.9f * t}, Vec2(std::max(radius, 0.0f)), ring % 2 ? mask : fur});
        }
        model.Loft(rings, {.sides = 6});
    });
}

MeshPtr RaccoonSkin()
{
    const QuadrupedBody body{.coat = fur,
                             .stockings = mask,
                             .hooves = mask,
                             .depth = 1.0f,
                             .neckRoot = {0.36f, 0.4f},
                             .neckEnd = {0.26f, 0.26f},
                             .thighRadius = 0.24f,
                             .hoofRadius = 0.12f};
    Sculptor model(MakeSkeleton(anatomy));
    AddBarrel(model, anatomy, body);
    AddNeckAndLegs(model, anatomy, body);
    model.AtBone(bone::head, [&] { AddHead(model); });
    model.AtBonePair("Ear", [&] {
        // The ears hang on bones of their own, so the scale inside AddHead doesn't reach them and
        // is applied again. Change one without the other and the ears no longer fit the head.
        model.At({0.03f, 0.04f, 0}, Quat(), Vec3(headScale), [&] {
            model.Loft(
                {{{0, -0.05f, 0}, Vec2(0.09f), fur}, {{0, 0.08f, 0}, {0.08f, 0.04f}, belly}, {{0, 0.14f, 0}, {}}},
                {.sides = 5, .up = axis::forward});
        });
    });
    AddRingedTail(model);
    return model.Skin();
}

} // namespace

Creature AddRaccoon(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, RaccoonSkin(), QuadrupedController(anatomy));
    return AddCreature(body, blueprint);
}

} // namespace vorrel

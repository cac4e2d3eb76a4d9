/*
 * Builds four animals on one anatomy: a horse and a zebra in police cap and vest, and one of each
 * without them for riding. A `Colouring` carries what differs between them, and `HorseSkin` hands
 * it to the sculpting steps. `HorseBlueprint` then joins the skin to a controller that all four
 * share. Each Add function keeps its own blueprint, made on its first call and reused after that.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/police_kit.h"
#include "content/creatures/rig/quadruped_body.h"
#include "content/creatures/rig/quadruped_clips.h"

namespace vorrel {
namespace {

const Anatomy anatomy{.pelvis = {0, 1.3f, -0.5f},
                      .chest = {0, 1.27f, 0.05f},
                      .neck = {0, 1.42f, 0.55f},
                      .head = {0, 2.08f, 1.0f},
                      .face = {0, 1.98f, 1.2f},
                      .arm = {{0.19f, 1.2f, 0.48f}, {0.18f, 0.58f, 0.51f}, {0.17f, 0.12f, 0.48f}, 0.072f},
                      .leg = {{0.19f, 1.25f, -0.55f}, {0.19f, 0.62f, -0.72f}, {0.18f, 0.12f, -0.65f}, 0.075f},
                      .ear = Vec3(0.1f, 2.2f, 0.95f),
                      .tail = Vec3(0, 1.52f, -0.8f),
                      .bodyRadius = 0.35f,
                      .headRadius = 0.22f,
                      .mass = 160.0f};

// Filled by position in the Add functions below, so reordering the four colours would swap them
// without a compile error.
struct Colouring {
    Color coat, stockings, muzzle, mane;
    // Empty means a plain coat. It also chooses the tail: tufted with stripes, flowing without.
    std::optional<Paint> stripes;
    bool isInUniform = true; ///< The police's cap and vest; a horse to ride goes without.
};

void AddHead(Sculptor& model, const Colouring& colours)
{
    model.At({}, Euler(32, 0, 0), [&] {
        model.Tube({{{0, 0, -0.17f}, {}, colours.coat},
                    {{0, 0, -0.07f}, {0.15f, 0.17f}},
                    {{0, -0.02f, 0.16f}, {0.165f, 0.2f}},
                    {{0, 0.01f, 0.46f}, {0.105f, 0.12f}}},
                   {.sides = 6}, 1);
        // Begins at z 0.45, before the head ends at 0.46, and slightly wider, 0.108 against 0.105,
        // so the two overlap without a gap.
        model.Loft({{{0, 0.01f, 0.45f}, {0.108f, 0.124f}, colours.muzzle},
                    {{0, 0, 0.58f}, {0.122f, 0.13f}},
                    {{0, -0.01f, 0.66f}, {0.08f, 0.085f}}},
                   {.sides = 6});
        model.Mirrored([&](int) {
            model.At({0.058f, 0.055f, 0.635f}, Euler(-40, 30, 0), [&] {
                model.Stud(palette::ink.Shaded(0.5f), {}, {0.026f, 0.034f}, 0.015f, 4);
            });
        });
        model.Eyes({0.138f, 0.07f, 0.19f}, {.radius = 0.052f, .outwards = 58.0f});
    });
    // This comes after the tilted block, so the cap is placed in the head bone's own frame and
    // isn't turned by the 32 degrees.
    if (colours.isInUniform)
        AddPoliceCap(model, {0, 0.12f, 0.11f}, 0.125f, 6.0f);
}

void AddMane(Sculptor& model, const Color& hair)
{
    model.AtBone(bone::neck, [&] {
        // One edge climbs in steps, with pairs of points at nearly the same height, such as 0.3
        // and 0.32, which gives the mane its notches. The last point joins straight back to the
        // first along the other side.
        model.Plate(hair, {}, {},
                    {{-0.33f, 0.1f},
                     {-0.36f, 0.3f},
                     {-0.23f, 0.32f},
                     {-0.22f, 0.5f},
                     {-0.08f, 0.5f},
                     {-0.05f, 0.7f},
                     {0.09f, 0.68f},
                     {0.15f, 0.87f},
                     {0.38f, 0.84f},
                     {0.36f, 0.62f}},
                    0.08f);
    });
}

void AddFlowingTail(Sculptor& model, const Color& hair)
{
    model.AtBone(bone::tail, [&] {
        model.Loft({{{0, -0.04f, 0.1f}, Vec2(0.04f), hair},
                    {{0, 0.02f, -0.14f}, {0.07f, 0.08f}},
                    {{0, -0.25f, -0.3f}, {0.11f, 0.14f}},
                    {{0, -0.6f, -0.3f}, {0.08f, 0.11f}},
                    {{0, -0.9f, -0.38f}, {}}},
                   {.sides = 5, .capped = false});
    });
}

MeshPtr HorseSkin(const Colouring& colours)
{
    const QuadrupedBody body{.coat = colours.coat,
                             .stockings = colours.stockings,
                             .hooves = palette::hoof,
                             .neckRoot = {0.24f, 0.34f},
                             .neckEnd = {0.125f, 0.16f},
                             .thighRadius = 0.21f,
                             .hoofRadius = 0.095f};
    Sculptor model(MakeSkeleton(anatomy));
    // Set before the first part is added and not cleared here afterwards, so the head and ears are
    // sculpted with it too.
    model.stripes = colours.stripes;
    AddBarrel(model, anatomy, body);
    if (colours.isInUniform)
        AddVest(model, anatomy, body);
    AddNeckAndLegs(model, anatomy, body);
    model.AtBone(bone::head, [&] { AddHead(model, colours); });
    model.AtBonePair("Ear", [&] {
        model.Loft({{{0, -0.08f, 0}, Vec2(0.04f), colours.coat},
                    {{0.07f, 0.08f, -0.03f}, {0.062f, 0.04f}, colours.mane},
                    {{0.12f, 0.24f, -0.04f}, {}}},
                   {.sides = 4, .up = axis::forward, .capped = false});
    });
    AddMane(model, colours.mane);
    if (colours.stripes)
        AddTuftedTail(model, 0.8f, colours.coat, colours.mane);
    else
        AddFlowingTail(model, colours.mane);
    return model.Skin();
}

CreatureBlueprint HorseBlueprint(const Colouring& colours)
{
    // One controller serves all four kinds, because it is made from the anatomy and does not
    // depend on the colours.
    static const ControllerPtr controller = QuadrupedController(anatomy);
    return MakeBlueprint(anatomy, HorseSkin(colours), controller);
}

} // namespace

constexpr Color bay = Lerp(palette::wood, palette::brick, 0.25f).Shaded(0.8f);

Creature AddHorse(SceneObject& body)
{
    static const CreatureBlueprint blueprint = HorseBlueprint({bay, palette::cream, palette::sand, palette::hoof});
    return AddCreature(body, blueprint);
}

Creature AddZebra(SceneObject& body)
{
    // The fifth value turns the stripes on, which also brings the tufted tail. The uniform stays
    // on by default.
    static const CreatureBlueprint blueprint =
        HorseBlueprint({palette::white, palette::white, palette::ink, palette::ink, palette::ink});
    return AddCreature(body, blueprint);
}

Creature AddRidingHorse(SceneObject& body)
{
    // The empty braces leave the stripes unset. They are needed to reach the sixth field, which
    // takes the uniform off.
    static const CreatureBlueprint blueprint =
        HorseBlueprint({bay, palette::cream, palette::sand, palette::hoof, {}, false});
    return AddCreature(body, blueprint);
}

Creature AddRidingZebra(SceneObject& body)
{
    static const CreatureBlueprint blueprint =
        HorseBlueprint({palette::white, palette::white, palette::ink, palette::ink, palette::ink, false});
    return AddCreature(body, blueprint);
}

} // namespace vorrel

/*
 * Builds an armoured fish from a Swimmer description, which supplies the bones, the binding of the
 * body and the blueprint. Body and fins follow the spine, while the armoured head and the jaw are
 * modelled in the frames of their own bones. Both jaws share one blade helper, called with
 * opposite signs so that the two rows point towards each other. The first AddDunkleosteus call
 * builds the blueprint and later calls reuse it.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/police_kit.h"
#include "content/creatures/rig/swimmer.h"

namespace vorrel {
namespace {

constexpr Color scales = Lerp(palette::teal, palette::slate, 0.45f);
constexpr Color fins = scales.Shaded(0.72f);
constexpr Color armour = palette::steel;

const Swimmer fish{
    .height = 1.7f,
    .spine = {{1.5f, 0.95f}, {0.9f, 0.9f}, {0.3f, 0.85f}, {-0.4f, 0.7f}, {-1.4f, 0.45f}, {-2.4f, 0.3f}, {-3.6f, 0.2f}},
    .jaw = {0, -0.4f, 0.15f},
    .mass = 400.0f,
    .waves = 0.6f,
    .sway = 0.65f};

void AddFins(Sculptor& model)
{
    // Roots are measured from the body's centreline, so the height is added here: the tail fin's
    // root at y 0 ends up at 1.7. Binding by the root's z makes the whole fin move with the body
    // at that point.
    const auto fin = [&](const Vec3& root, float roll, const std::vector<Vec2>& outline) {
        model.Bind(fish.BindingAt(model, root.z));
        model.Plate(fins, root + axis::up * fish.height, Euler(0, 0, roll), outline, 0.08f);
    };
    fin({0, 0.55f, -0.8f}, 0, {{0.6f, 0.1f}, {-0.1f, 0.85f}, {-0.65f, 1.0f}, {-0.5f, 0.45f}, {-0.7f, -0.15f}});
    fin({0, 0, -2.6f}, 0,
        {{0.2f, 0.15f},
         {-0.5f, 0.95f},
         {-1.3f, 1.35f},
         {-0.7f, 0.05f},
         {-1.0f, -0.9f},
         {-0.4f, -0.65f},
         {0.2f, -0.15f}});
    model.Mirrored([&](int) {
        // A roll of 0 stands the outline upright; -115 tips it out to the side and 25 degrees
        // below level, and the rear pair's -140 makes that 50.
        fin({0.65f, -0.45f, 0.7f}, -115, {{0.35f, 0}, {0, 0.8f}, {-0.7f, 1.25f}, {-0.45f, 0}});
        fin({0.3f, -0.4f, -1.1f}, -140, {{0.25f, 0}, {-0.4f, 0.55f}, {-0.3f, 0}});
    });
}

/// Bony blades along a jaw's edge; `up` is 1 for the lower jaw and -1 for the upper.
void AddBlades(Sculptor& model, const Vec3& front, float up)
{
    // The fourth number of each blade is its length, shrinking from 0.45 in front to 0.22 at the
    // back. With `up` at -1 and `front` at y -0.08, the first tip lands at -0.53.
    model.Mirrored([&](int) {
        model.Use(palette::cream);
        for (const Vec4& blade :
             {Vec4(0.17f, 0, 0, 0.45f), Vec4(0.42f, 0, -0.3f, 0.32f), Vec4(0.54f, 0, -0.65f, 0.22f)})
            model.Rod(front + Vec3(blade), front + Vec3(blade) + axis::up * (up * blade.w), 0.16f, 0.0f, 4);
    });
}

void AddArmouredHead(Sculptor& model)
{
    // The width drops from 0.95 at the ink ring to 0.88 and widens again to 0.96, so a dark groove
    // parts the neck plate from the head shield.
    model.Loft({{{0, 0.05f, -0.75f}, {1.0f, 1.1f}, armour.Shaded(0.8f)},
                {{0, 0.05f, -0.1f}, {0.95f, 1.04f}, palette::ink},
                {{0, 0.08f, -0.03f}, {0.88f, 0.96f}, armour},
                {{0, 0.12f, 0.05f}, {0.96f, 0.98f}},
                {{0, 0.3f, 0.7f}, {0.84f, 0.68f}},
                {{0, 0.24f, 1.25f}, {0.6f, 0.46f}},
                {{0, 0.12f, 1.55f}, {0.3f, 0.24f}}},
               {.sides = 8});
    model.Use(palette::brick.Shaded(0.6f)).Ellipsoid({0, -0.35f, 0.45f}, {0.62f, 0.42f, 0.6f}, 6);
    AddBlades(model, {0, -0.08f, 1.35f}, -1.0f);
    model.Eyes({0.64f, 0.42f, 0.95f}, {.radius = 0.2f, .outwards = 58.0f});
    model.Mirrored([&](int) { AddPoliceBadge(model, {0.92f, 0.05f, -0.43f}, Yaw(86), 0.3f); });
    AddPoliceCap(model, {0, 0.92f, 0.45f}, 0.45f, 10.0f);
}

void AddJaw(Sculptor& model)
{
    // The tilt holds the mouth open: the front ring, 1.3 ahead of the bone, drops by about 0.31.
    // The blades are added inside the same turn so that they stay seated on the jaw.
    model.At({}, Euler(14, 0, 0), [&] {
        model.Loft({{{0, -0.15f, -0.3f}, {0.75f, 0.4f}, armour.Shaded(0.85f)},
                    {{0, -0.2f, 0.6f}, {0.7f, 0.26f}},
                    {{0, -0.1f, 1.3f}, {0.34f, 0.16f}}},
                   {.sides = 6});
        AddBlades(model, {0, -0.05f, 1.12f}, 1.0f);
    });
}

MeshPtr DunkleosteusSkin()
{
    Sculptor model(fish.Bones());
    model.Patterned([](const Vec3&, const Vec3& normal) { return normal.y < -0.5f ? palette::cream : scales; },
                    [&] {
                        fish.AddBody(model,
                                     {{{0, 0, 1.2f}, {0.85f, 0.95f}},
                                      {{0, 0, 0.2f}, {0.88f, 0.98f}},
                                      {{0, 0, -0.8f}, {0.66f, 0.78f}},
                                      {{0, 0, -1.8f}, {0.36f, 0.46f}},
                                      {{0, 0, -2.9f}, {0.08f, 0.16f}}},
                                     {.sides = 8, .smoothing = 1});
                    });
    AddFins(model);
    model.AtBone(bone::head, [&] { AddArmouredHead(model); });
    model.AtBone(bone::jaw, [&] { AddJaw(model); });
    return model.Skin();
}

} // namespace

Creature AddDunkleosteus(SceneObject& body)
{
    static const CreatureBlueprint blueprint = fish.Blueprint(DunkleosteusSkin());
    return AddCreature(body, blueprint);
}

} // namespace vorrel

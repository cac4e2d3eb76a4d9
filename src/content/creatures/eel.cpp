/*
 * Builds an eel in a police outfit around a Swimmer description of its spine. The body and its
 * ribbon fin are computed ring by ring between the two ends of that spine, so moving an end
 * stretches both. Vest, head and jaw hang from their own bones and move with them. The first
 * AddEel call makes the blueprint, and later calls share it.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/police_kit.h"
#include "content/creatures/rig/swimmer.h"

namespace vorrel {
namespace {

constexpr Color back = Lerp(palette::leaf, palette::ink, 0.45f);
constexpr Color belly = Lerp(palette::yellow, palette::cream, 0.4f);

const Swimmer fish{.height = 1.2f,
                   .spine = {{2.0f, 0.35f},
                             {1.4f, 0.33f},
                             {0.8f, 0.33f},
                             {0.2f, 0.33f},
                             {-0.4f, 0.3f},
                             {-1.0f, 0.28f},
                             {-1.6f, 0.25f},
                             {-2.2f, 0.2f},
                             {-2.8f, 0.16f},
                             {-3.5f, 0.1f}},
                   .jaw = {0, -0.12f, 0.15f},
                   .mass = 90.0f,
                   .waves = 1.5f,
                   .sway = 0.65f,
                   .heave = 0.7f};

void AddBodyAndFin(Sculptor& model)
{
    constexpr int bands = 16;
    std::vector<Ring> body;
    std::vector<Ring> fin;
    for (int i = 0; i <= bands; ++i) {
        const float aft = float(i) / bands;
        const float z = Lerp(fish.spine.front().z, fish.spine.back().z, aft);
        // A quarter ellipse keeps the body tall for most of its length and brings it to exactly
        // zero at the tail. Halfway, at aft 0.5, girth is 0.87, so the ring gets 0.225 across and
        // 0.30 in height.
        const float girth = std::sqrt(1.0f - aft * aft);
        body.push_back({{0, 0, z}, Vec2(0.3f * (1.0f - aft * aft), 0.35f * girth)});

        // One ribbon stands out of the back and, further aft, out of the belly too.
        const float above = 0.33f * girth + 0.24f * SmoothStep(0.08f, 0.3f, aft);
        // At the front `above` and `below` are 0.33 and 0.3, less than the body's 0.35; the
        // SmoothStep terms then push them past it. At aft 0.5 the belly side is half grown: 0.26 +
        // 0.11 = 0.37, against a body of 0.30.
        const float below = 0.3f * girth + 0.22f * SmoothStep(0.4f, 0.6f, aft);
        fin.push_back({{0, (above - below) / 2.0f, z}, {0.02f, (above + below) * 0.7f}, palette::orange});
    }
    model.Patterned([](const Vec3&, const Vec3& normal) { return normal.y < -0.4f ? belly : back; },
                    [&] { fish.AddBody(model, body, {.sides = 8}); });
    // At the last spine point the body has shrunk to nothing, but `above` and `below` are still
    // 0.24 and 0.22. One empty ring 0.25 further back closes the fin to a point.
    fin.push_back({{0, 0, fish.spine.back().z - 0.25f}, {}});
    fish.AddBody(model, fin, {.sides = 4});
}

void AddTeeth(Sculptor& model, float y, float length)
{
    // The sign of `length` sets the direction: the head passes -0.14 for teeth that point down,
    // the jaw 0.14 for teeth that point up.
    model.Mirrored([&](int) {
        for (const Vec3& root : {Vec3(0.07f, y, 0.68f), Vec3(0.13f, y, 0.5f)})
            model.Use(palette::white).Rod(root, root + axis::up * length, 0.04f, 0.0f, 3);
    });
}

void AddHead(Sculptor& model)
{
    model.Loft({{{0, 0, -0.05f}, {0.31f, 0.36f}, back},
                {{0, 0.06f, 0.3f}, {0.31f, 0.31f}},
                {{0, 0.05f, 0.65f}, {0.21f, 0.17f}},
                {{0, 0.01f, 0.92f}, {0.1f, 0.07f}}},
               {.sides = 8});
    model.At({0, 0, 0.12f}, [&] { AddTeeth(model, -0.04f, -0.14f); });
    model.Eyes({0.2f, 0.17f, 0.5f}, {.radius = 0.095f, .outwards = 50.0f});
    model.Mirrored([&](int) {
        model.Plate(palette::orange, {0.25f, -0.08f, 0.0f}, Euler(0, -20, -100),
                    {{0.08f, 0}, {0.05f, 0.3f}, {-0.15f, 0.42f}, {-0.3f, 0.25f}, {-0.1f, 0}}, 0.03f);
    });
    AddPoliceCap(model, {0, 0.34f, 0.22f}, 0.2f, 0.0f);
}

void AddJaw(Sculptor& model)
{
    model.At({}, Euler(14, 0, 0), [&] {
        model.Loft({{{0, -0.04f, -0.1f}, {0.26f, 0.17f}, belly},
                    {{0, -0.04f, 0.4f}, {0.2f, 0.09f}},
                    {{0, -0.01f, 0.76f}, {0.09f, 0.05f}}},
                   {.sides = 6});
        AddTeeth(model, 0.0f, 0.14f);
    });
}

MeshPtr EelSkin()
{
    Sculptor model(fish.Bones());
    AddBodyAndFin(model);
    model.AtBone(bone::neck, [&] { AddPoliceVest(model, {0, 0, 0.1f}, {0.35f, 0.41f}, 0.36f); });
    model.AtBone(bone::head, [&] { AddHead(model); });
    model.AtBone(bone::jaw, [&] { AddJaw(model); });
    return model.Skin();
}

} // namespace

Creature AddEel(SceneObject& body)
{
    static const CreatureBlueprint blueprint = fish.Blueprint(EelSkin());
    return AddCreature(body, blueprint);
}

} // namespace vorrel

/*
 * Models one meal for each kind of character and keeps them all in a table that is filled on the
 * first request. Every meal is built by its own function from a few simple solids, with heights
 * measured from the ground at y = 0. `FoodFor` then only looks up the entry by the number of the
 * kind.
 */
#include "content/models/town_life/food_models.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::models {
namespace {

using namespace palette;

constexpr Color greens = Lerp(leaf, grass, 0.4f);

MeshPtr Carrot()
{
    ModelBuilder model;
    // The axis lies 0.09 up, as much as the thick end's radius, so the carrot rests on the ground.
    // The radius of 0 at the other end makes the tip.
    model.Use(orange).Rod({0, 0.09f, -0.2f}, {0, 0.09f, 0.25f}, 0.09f, 0.0f, 6);
    for (float turn : {-30.0f, 0.0f, 30.0f})
        model.At({0, 0.09f, -0.2f}, Euler(turn - 150.0f, 0, 0), [&] {
            model.Use(greens).Extrude({{-0.03f, 0}, {0.03f, 0}, {0.0f, 0.2f}}, 0.02f);
        });
    return model.Finish();
}

MeshPtr Fish()
{
    ModelBuilder model;
    model.Use(Lerp(steel, sea, 0.4f)).Ellipsoid({0, 0.08f, 0}, {0.07f, 0.08f, 0.22f}, 7);
    model.At({0, 0.08f, -0.2f}, Euler(0, 90, 0), [&] {
        model.Use(sea).Extrude({{0, 0}, {-0.12f, 0.09f}, {-0.12f, -0.09f}}, 0.02f);
    });
    model.Use(white).Ellipsoid({0.05f, 0.11f, 0.13f}, Vec3(0.02f), 4).Ellipsoid({-0.05f, 0.11f, 0.13f}, Vec3(0.02f), 4);
    return model.Finish();
}

// The layers are stacked by hand: each profile starts at the height where the one below ends, at
// 0.05, 0.1 and 0.115. Making one thicker means moving those above it.
MeshPtr Burger()
{
    ModelBuilder model;
    model.Use(sand).Lathe({{0.16f, 0.0f}, {0.17f, 0.04f}, {0.0f, 0.05f}}, 8);
    model.Use(wood.Shaded(0.7f)).Lathe({{0.17f, 0.05f}, {0.17f, 0.1f}, {0.0f, 0.1f}}, 8);
    model.Use(leaf).Lathe({{0.19f, 0.1f}, {0.0f, 0.115f}}, 7);
    model.Use(sand).Lathe({{0.17f, 0.115f}, {0.16f, 0.18f}, {0.08f, 0.23f}, {0.0f, 0.24f}}, 8);
    return model.Finish();
}

MeshPtr Bananas()
{
    ModelBuilder model;
    // The fruits share one stem point and are fanned about it at -40, -15, 10 and 35 degrees.
    for (int i = 0; i < 4; ++i) {
        model.At({0, 0.06f, 0}, Euler(0, float(i) * 25.0f - 40.0f, 0), [&] {
            model.Use(yellow).Loft({{{0, 0.0f, 0.0f}, Vec2(0.02f), wood},
                                    {{0, 0.05f, 0.1f}, Vec2(0.045f)},
                                    {{0, 0.07f, 0.24f}, Vec2(0.04f)},
                                    {{0, 0.14f, 0.34f}, Vec2(0.01f), wood}},
                                   {.sides = 5});
        });
    }
    return model.Finish();
}

MeshPtr Watermelon()
{
    ModelBuilder model;
    model.Use(Lerp(leaf, ink, 0.25f)).Ellipsoid({0, 0.2f, 0}, {0.24f, 0.2f, 0.3f}, 8);
    model.Use(red).Box({0, 0.34f, 0}, {0.3f, 0.04f, 0.38f}, 0.02f);
    return model.Finish();
}

MeshPtr HayBale()
{
    ModelBuilder model;
    model.Use(Lerp(yellow, sand, 0.5f)).Box({0, 0.3f, 0}, {0.9f, 0.6f, 0.6f}, 0.06f);
    // The straps measure 0.62 against the bale's 0.6, so they stand out by 0.01. At equal size the
    // faces would coincide and flicker.
    for (float x : {-0.22f, 0.22f})
        model.Use(wood).Box({x, 0.3f, 0}, {0.05f, 0.62f, 0.62f});
    return model.Finish();
}

MeshPtr Bamboo()
{
    ModelBuilder model;
    // The shoots stand at x = -0.08, 0 and 0.08, the middle one 0.05 forward, and rise 0.7, 0.85
    // and 1.0. The outer two lean outwards.
    for (int i = 0; i < 3; ++i) {
        const Vec3 foot{0.08f * float(i - 1), 0.0f, 0.05f * float(i % 2)};
        const Vec3 top = foot + Vec3(0.06f * float(i - 1), 0.7f + 0.15f * float(i), 0.0f);
        model.Use(Lerp(leaf, yellow, 0.3f)).Rod(foot, top, 0.035f, 0.03f, 5);
        model.Use(leaf).Rod(Lerp(foot, top, 0.5f), Lerp(foot, top, 0.5f) + Vec3(0.01f, 0.03f, 0.0f), 0.045f, 0.045f, 5);
        model.At(top, Euler(0, 60.0f * float(i), 40), [&] {
            model.Use(greens).Extrude({{0, 0}, {0.05f, 0.08f}, {0, 0.25f}, {-0.05f, 0.08f}}, 0.01f);
        });
    }
    return model.Finish();
}

} // namespace

MeshPtr FoodFor(NPCType kind)
{
    // The order must match the values of `NPCType`. The array's size follows `npcTypeCount`, so a
    // kind added without a meal here compiles and gets an empty entry.
    static const std::array<MeshPtr, npcTypeCount> meals{Carrot(),     Fish(),    Burger(), Bananas(),
                                                         Watermelon(), HayBale(), Bamboo()};
    return meals[std::size_t(kind)];
}

} // namespace vorrel::models

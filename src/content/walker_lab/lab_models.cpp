/*
 * Shapes the walking lab's props in code. Each function fills a ModelBuilder of its own, choosing
 * a paint with Use before the part that takes it, and returns the finished mesh. Nothing is kept
 * between calls, so a caller that wants one mesh many times has to hold on to it.
 */
#include "content/walker_lab/lab_models.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

#include <cmath>

namespace vorrel::models {
namespace {

using namespace palette;

constexpr Color tileLight = Lerp(cream, white, 0.4f);
constexpr Color tileDark = Lerp(cream, teal, 0.35f);

} // namespace

MeshPtr HomingMissile()
{
    ModelBuilder model;
    // The body, lofted from tail to nose along +Z.
    model.Loft(
        {
            {.centre = {0, 0, -0.8f}, .radius = {0.11f, 0.11f}, .paint = Paint(ink)},
            {.centre = {0, 0, -0.7f}, .radius = {0.13f, 0.13f}, .paint = Paint(red)},
            {.centre = {0, 0, 0.2f}, .radius = {0.13f, 0.13f}, .paint = Paint(white)},
            {.centre = {0, 0, 0.45f}, .radius = {0.12f, 0.12f}, .paint = Paint(red)},
            {.centre = {0, 0, 0.62f}, .radius = {0.08f, 0.08f}, .paint = Paint(yellow, 0.8f, 1.0f)},
            {.centre = {0, 0, 0.8f}, .radius = {0, 0}},
        },
        {.sides = 8});
    // Four swept fins at the tail, and four small canards behind the nose.
    for (int i = 0; i < 4; ++i) {
        // 45, 135, 225 and 315 degrees: the fins stand in an X, and the canards line up with them.
        const Quat turn = AngleAxis(45.0f + 90.0f * float(i), axis::forward);
        model.At({}, turn, [&] {
            // A fin is flat, so it is laid twice with its corners in opposite order, to be seen
            // from either side.
            model.Use(red).Face({{0.12f, 0, -0.75f}, {0.34f, 0, -0.82f}, {0.34f, 0, -0.62f}, {0.12f, 0, -0.35f}});
            model.Use(red).Face({{0.12f, 0, -0.35f}, {0.34f, 0, -0.62f}, {0.34f, 0, -0.82f}, {0.12f, 0, -0.75f}});
            model.Use(ink).Face({{0.12f, 0, 0.3f}, {0.2f, 0, 0.28f}, {0.12f, 0, 0.42f}});
            model.Use(ink).Face({{0.12f, 0, 0.42f}, {0.2f, 0, 0.28f}, {0.12f, 0, 0.3f}});
        });
    }
    // The nozzle.
    model.Use(Paint(orange, 0.9f, 1.0f)).Rod({0, 0, -0.8f}, {0, 0, -0.86f}, 0.07f, 0.09f, 8);
    return model.Finish();
}

MeshPtr LabFloor(float side, float lane)
{
    ModelBuilder model;
    // Rounds down, so `side` has to be a multiple of `lane` for the tiles to fill it: 40 m with 2
    // m lanes gives 20 by 20.
    const int tiles = int(side / lane);
    const float half = side / 2;
    for (int i = 0; i < tiles; ++i) {
        for (int j = 0; j < tiles; ++j) {
            const Vec3 centre{-half + (float(i) + 0.5f) * lane, -0.05f, -half + (float(j) + 0.5f) * lane};
            // The 6 cm left free between neighbours draws the lane lines.
            model.Use((i + j) % 2 ? tileDark : tileLight).Box(centre, {lane - 0.06f, 0.1f, lane - 0.06f}, 0.03f);
        }
    }
    return model.Finish();
}

MeshPtr BlastWall(const Vec3& size)
{
    ModelBuilder model;
    model.Use(Lerp(paving, slate, 0.25f)).Box({0, 0, 0}, size, 0.08f);
    // At least two, so that both colours appear. A 5 m wall gets 6 stripes of about 0.83 m.
    const int stripes = std::max(2, int(size.x / 0.8f));
    for (int i = 0; i < stripes; ++i) {
        const float x = -size.x / 2 + (float(i) + 0.5f) * size.x / float(stripes);
        for (float face : {-1.0f, 1.0f})
            model.Use(i % 2 ? ink : yellow)
                .Box({x, size.y / 2 - 0.25f, face * size.z / 2}, {size.x / float(stripes), 0.3f, 0.04f});
    }
    // The coping sits on top of `size`, making the wall 10 cm taller.
    model.Use(slate).Box({0, size.y / 2 + 0.05f, 0}, {size.x + 0.1f, 0.1f, size.z + 0.1f}, 0.02f);
    return model.Finish();
}

MeshPtr LaunchPad()
{
    ModelBuilder model;
    model.Use(slate).Lathe({{1.3f, 0}, {1.3f, 0.12f}, {1.1f, 0.2f}, {0, 0.2f}}, 12);
    model.Use(Paint(orange, 0.6f, 1.0f)).Lathe({{0.95f, 0.2f}, {0.95f, 0.24f}, {0.8f, 0.24f}, {0.8f, 0.2f}, {0.95f, 0.2f}}, 12);
    for (int i = 0; i < 3; ++i) {
        // A third of a turn in radians; the three rods lean inwards, from 0.5 to 0.2 m off the
        // centre.
        const float a = float(i) * 2.0944f;
        model.Use(steel).Rod({std::cos(a) * 0.5f, 0.2f, std::sin(a) * 0.5f}, {std::cos(a) * 0.2f, 1.3f, std::sin(a) * 0.2f},
                             0.05f, 0.04f, 5);
    }
    return model.Finish();
}

} // namespace vorrel::models

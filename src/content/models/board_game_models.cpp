/*
 * Builds the meshes of a board game: the cow pieces, the board on its legs, a ring for a square
 * and a frame for the cursor. Body and head are modelled facing +Z and turned together at the end,
 * so new cow parts belong in that frame too. Ring and frame are centred on their own origin and
 * rise from y = 0, which leaves placing them on a square to the caller.
 */
#include "content/models/board_game_models.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::models {
namespace {

using namespace palette;

// Both the top of the stand and the bottom of the hooves, so the two meet. It has to stay below
// 0.1, where the hooves begin.
constexpr float standHeight = 0.08f;

void CowBody(ModelBuilder& b, const Color& coat, const Color& patches)
{
    // Blots on the barrel and the rump, so that a black cow and a white one read as cows at a glance.
    const auto blots = [&](const Vec3& at, const Vec3&) -> std::optional<Paint> {
        // Each blot is the part of the barrel inside a sphere. The top of the back, (0, 0.58, 0),
        // is about 0.19 from the nearest centre and keeps the coat.
        const bool blot = Distance(at, Vec3(0.12f, 0.48f, -0.1f)) < 0.13f ||
                          Distance(at, Vec3(-0.14f, 0.4f, 0.12f)) < 0.12f ||
                          Distance(at, Vec3(0.0f, 0.5f, -0.26f)) < 0.1f;
        return blot ? std::optional<Paint>(patches) : std::nullopt;
    };
    b.Patterned(blots, [&] { b.Use(coat).Ellipsoid({0, 0.42f, 0}, {0.19f, 0.16f, 0.3f}, 8); });
    b.Use(coat).Rod({0, 0.48f, 0.22f}, {0, 0.58f, 0.3f}, 0.09f, 0.08f, 6);
    b.Mirrored([&](int) {
        for (float z : {-0.19f, 0.19f}) {
            b.Use(coat).Rod({0.11f, 0.34f, z}, {0.11f, 0.1f, z}, 0.05f, 0.04f, 5);
            b.Use(hoof).Rod({0.11f, 0.1f, z}, {0.11f, standHeight, z}, 0.045f, 0.045f, 5);
        }
    });
    b.Use(coat).Rod({0, 0.47f, -0.29f}, {0, 0.25f, -0.36f}, 0.02f, 0.015f, 3);
    b.Use(patches).Ellipsoid({0, 0.23f, -0.37f}, Vec3(0.035f), 4);
    b.Use(pink).Ellipsoid({0, 0.3f, -0.1f}, {0.07f, 0.05f, 0.07f}, 5);
}

void CowHead(ModelBuilder& b, const Color& coat)
{
    b.Use(coat).Ellipsoid({0, 0.62f, 0.34f}, {0.12f, 0.12f, 0.13f}, 7);
    b.Use(pink).Box({0, 0.56f, 0.46f}, {0.17f, 0.1f, 0.1f}, 0.025f);
    b.Mirrored([&](int) {
        // The muzzle ends at z = 0.46 + 0.05 = 0.51, so the nostrils are half sunk in it.
        b.Use(ink).Ellipsoid({0.045f, 0.56f, 0.51f}, Vec3(0.014f), 4);
        b.Use(antler).Rod({0.07f, 0.72f, 0.33f}, {0.13f, 0.8f, 0.34f}, 0.022f, 0.008f, 4);
        b.Use(coat).Ellipsoid({0.14f, 0.68f, 0.31f}, {0.06f, 0.025f, 0.04f}, 5);
        // Eyes: a white and a dark pupil that looks a little ahead.
        b.Use(white).Ellipsoid({0.075f, 0.66f, 0.44f}, Vec3(0.035f), 6);
        b.Use(ink).Ellipsoid({0.08f, 0.665f, 0.47f}, Vec3(0.019f), 5);
    });
}

} // namespace

MeshPtr CowFigure(bool isBlack)
{
    const Color coat = isBlack ? ink.Shaded(1.25f) : white;
    const Color patches = isBlack ? white : ink;
    ModelBuilder b;
    b.At({}, Yaw(-90), [&] {
        // The profile ends on the axis, which closes the top. At its widest the stand is 0.84
        // across and fits a square.
        b.Use(isBlack ? blue : red).Lathe({{0.4f, 0}, {0.42f, 0.04f}, {0.38f, standHeight}, {0, standHeight}}, 12);
        CowBody(b, coat, patches);
        CowHead(b, coat);
    });
    return b.Finish();
}

// For 8 squares `half` is 4 and the middles run from -3.5 to 3.5. The tiles lie on the table, so
// the playing surface is at `top` + 0.02. The legs run from `top` - 0.3 down to y = 0, so `top`
// must exceed 0.3.
MeshPtr GameBoard(int squares, float top)
{
    const float half = 0.5f * float(squares);
    ModelBuilder b;
    b.Use(wood).Box({0, top - 0.15f, 0}, {2.0f * half + 0.7f, 0.3f, 2.0f * half + 0.7f}, 0.08f);
    for (int x = 0; x < squares; ++x)
        for (int z = 0; z < squares; ++z)
            b.Use((x + z) % 2 ? grass : leaf)
                .Box({float(x) + 0.5f - half, top + 0.01f, float(z) + 0.5f - half}, {0.98f, 0.02f, 0.98f});
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            b.Use(wood.Shaded(0.8f)).Rod({sx * half, top - 0.3f, sz * half}, {sx * half, 0, sz * half}, 0.18f, 0.14f);
    return b.Finish();
}

MeshPtr SquareMark(const Color& color)
{
    ModelBuilder b;
    b.Use(Paint(color, 0.6f)).Lathe({{0.4f, 0}, {0.4f, 0.02f}, {0.3f, 0.02f}, {0.3f, 0}, {0.4f, 0}}, 16);
    return b.Finish();
}

// The bars span 0.44 to 0.5 from the middle: flush with the square's edge outside, and clear of a
// cow's stand, 0.42 in radius, inside.
MeshPtr BoardCursor()
{
    ModelBuilder b;
    b.Use(Paint(yellow, 0.8f));
    for (const Vec3& side : {Vec3(0.47f, 0, 0), Vec3(-0.47f, 0, 0)})
        b.Box(side + Vec3(0, 0.04f, 0), {0.06f, 0.08f, 1.0f});
    for (const Vec3& side : {Vec3(0, 0, 0.47f), Vec3(0, 0, -0.47f)})
        b.Box(side + Vec3(0, 0.04f, 0), {1.0f, 0.08f, 0.06f});
    return b.Finish();
}

} // namespace vorrel::models

/*
 * Models the wearables, pick-ups, chests, coin and swords out of boxes, rods, lathed profiles and
 * outlines. Most functions take no arguments: they build their mesh through Made on the first
 * call, keep it in a static and return the same pointer from then on, so a change to that mesh
 * would show wherever it is used. OnBracket and the two chest functions depend on their arguments
 * and build a new mesh on every call. Throughout, a paint chosen with Use stays in force for the
 * shapes that follow until the next Use.
 */
#include "content/equipment/gear_models.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

#include <ranges>

namespace vorrel::models {
namespace {

using namespace palette;

// Lets a static mesh be initialised in one expression: the builder lives just for this call, and
// the finished mesh outlives it.
template <class Build>
MeshPtr Made(Build build)
{
    ModelBuilder model;
    build(model);
    return model.Finish();
}

/// Five points, one straight up, around the origin.
std::vector<Vec2> StarOutline(float radius)
{
    constexpr int corners = 10;
    constexpr float waist = 0.45f; ///< The inner corners, as a part of the radius.
    std::vector<Vec2> star;
    for (int i = 0; i < corners; ++i) {
        // Corners are 36 degrees apart, and the quarter turn puts corner 0 straight up. Even
        // corners are points and odd ones lie on the waist: for a radius of 0.1, corner 1 is at
        // 126 degrees and 0.045 out.
        const float angle = glm::two_pi<float>() * float(i) / float(corners) + glm::half_pi<float>();
        const float reach = i % 2 ? radius * waist : radius;
        star.emplace_back(std::cos(angle) * reach, std::sin(angle) * reach);
    }
    return star;
}

} // namespace

MeshPtr Chainsaw()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(orange).Box({0, 0, -0.05f}, {0.12f, 0.14f, 0.22f}, 0.02f);
        model.Use(ink).Box({0.065f, 0.0f, -0.05f}, {0.01f, 0.1f, 0.16f});
        model.Use(ink).Lathe({{0.02f, -0.01f}, {0.02f, 0.01f}}, 6);
        model.Use(ink).Rod({-0.05f, 0.1f, -0.12f}, {0.05f, 0.1f, -0.12f}, 0.015f, 0.015f, 6);
        model.Rod({-0.05f, 0.07f, -0.12f}, {-0.05f, 0.1f, -0.12f}, 0.015f, 0.015f, 6);
        model.Rod({0.05f, 0.07f, -0.12f}, {0.05f, 0.1f, -0.12f}, 0.015f, 0.015f, 6);
        model.Use(steel).Box({0, 0, 0.25f}, {0.02f, 0.07f, 0.4f}, 0.005f);
        // Rounds off the bar's nose: the bar ends at z = 0.45, and the radius of 0.035 is half its
        // height.
        model.Use(steel).Rod({-0.01f, 0, 0.45f}, {0.01f, 0, 0.45f}, 0.035f, 0.035f, 8);
    });
    return mesh;
}

MeshPtr SawChain()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        // Uses the same origin as Chainsaw, so both meshes need the same mount to line up. The
        // strips lie along the bar's upper and lower edges, at y = 0.035 and -0.035, and are 0.003
        // wider than the bar on either side so that they show.
        model.Use(ink).Box({0, 0.04f, 0.25f}, {0.026f, 0.012f, 0.42f}).Box({0, -0.04f, 0.25f}, {0.026f, 0.012f, 0.42f});
    });
    return mesh;
}

MeshPtr Boot()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(white).Box({0, 0.012f, 0.02f}, {0.1f, 0.025f, 0.14f}, 0.01f);
        model.Use(red).Rod({0, 0.02f, 0}, {0, 0.11f, 0}, 0.05f, 0.045f, 8);
        model.Use(red).Ellipsoid({0, 0.035f, 0.05f}, {0.048f, 0.035f, 0.05f}, 7);
        model.Use(white)
            .Box({0.045f, 0.06f, 0}, {0.01f, 0.015f, 0.06f})
            .Box({-0.045f, 0.06f, 0}, {0.01f, 0.015f, 0.06f});
        // The cuff starts at 0.105, a little below the top of the shaft at 0.11, so no gap opens
        // between them.
        model.Use(yellow).Rod({0, 0.105f, 0}, {0, 0.12f, 0}, 0.05f, 0.05f, 8);
    });
    return mesh;
}

MeshPtr JetPack()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(slate).Box({0, 0, 0}, {0.2f, 0.1f, 0.26f}, 0.02f);
        model.Mirrored([&](int) {
            model.Use(steel).Rod({0.1f, 0.08f, -0.12f}, {0.1f, 0.08f, 0.14f}, 0.055f, 0.055f, 8);
            model.Use(red).Ellipsoid({0.1f, 0.08f, 0.15f}, {0.055f, 0.055f, 0.04f}, 8);
            // Starts where the tank ends and widens from 0.04 to 0.05 as it runs back and down.
            model.Use(ink).Rod({0.1f, 0.08f, -0.12f}, {0.1f, 0.03f, -0.2f}, 0.04f, 0.05f, 8);
        });
        model.Use(yellow).Box({0, 0.06f, 0.0f}, {0.05f, 0.02f, 0.12f});
    });
    return mesh;
}

MeshPtr Booster()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(steel).Rod({0, 0.1f, 0}, {0, -0.06f, 0}, 0.05f, 0.055f, 8);
        model.Use(orange).Rod({0, 0.1f, 0}, {0, 0.13f, 0}, 0.05f, 0.03f, 8);
        model.Use(ink).Rod({0, -0.06f, 0}, {0, -0.11f, 0}, 0.035f, 0.05f, 8);
        model.Use(teal).Box({0, 0.03f, 0.045f}, {0.04f, 0.06f, 0.02f});
    });
    return mesh;
}

MeshPtr BoosterHarness()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        constexpr Vec2 strap{0.012f, 0.03f}; // Half the thickness and half the width.
        // From inside the right booster, close over the haunch and the rump, to inside the left one.
        const std::vector<Vec2> halfArch{{0.17f, -0.09f}, {0.14f, -0.034f}, {0.1f, 0.003f}, {0.05f, 0.013f}};
        std::vector<Ring> arch;
        for (const Vec2& point : halfArch)
            arch.push_back({{point, 0}, strap});
        // The crown is added once, between the two halves, which makes 4 + 1 + 4 = 9 rings with no
        // ring doubled in the middle.
        arch.push_back({{0, 0.022f, 0}, strap});
        for (const Vec2& point : std::views::reverse(halfArch))
            arch.push_back({{-point.x, point.y, 0}, strap});
        arch.front().paint = ink;
        // The arch runs in the XY plane, so Z is never parallel to its path and can serve as the
        // up direction for the whole strap. The ends are left open because they are hidden inside
        // the boosters.
        model.Loft(arch, {.sides = 4, .up = axis::forward, .capped = false});
        model.Use(steel).Box({0, 0.03f, 0}, {0.05f, 0.02f, 0.07f}, 0.005f); // The buckle.
    });
    return mesh;
}

// Copies the gun's shape into a new mesh and leaves the gun as it was. The foot is in the gun's
// own coordinates and has to differ from the middle of its bounds, or the post has no direction.
MeshPtr OnBracket(const MeshPtr& gun, const Vec3& foot)
{
    constexpr float post = 0.014f; // Radius.
    constexpr float collar = 0.024f;
    // Without a gun the post starts at the origin.
    const Vec3 top = gun ? gun->bounds.Centre() : Vec3();
    const Vec3 down = Normalized(foot - top);
    ModelBuilder model;
    if (gun)
        model.Include(*gun);
    model.Use(ink).Rod(top, foot, post, post, 5);
    // The collar covers the stretch from 0.06 to 0.02 short of the foot, along the post whatever
    // its slant. With the top at the origin and the foot at y = -0.2, it runs from -0.14 to -0.18.
    model.Use(steel).Rod(foot - down * 0.06f, foot - down * 0.02f, collar, collar, 6);
    return model.Finish();
}

MeshPtr Jukebox()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(wood).Box({0, 0.12f, 0}, {0.28f, 0.24f, 0.16f}, 0.015f);
        // The radius is half the depth of the box and the axis lies on its top edge, so the lower
        // half disappears in the box and the upper half makes the arch.
        model.Use(red).Rod({-0.14f, 0.24f, 0}, {0.14f, 0.24f, 0}, 0.08f, 0.08f, 10);
        // Thinner than the arch but 0.01 longer at either end, so it shows as a glowing disc on
        // both sides.
        model.Use({yellow, 0.6f, 1.0f}).Rod({-0.15f, 0.24f, 0}, {0.15f, 0.24f, 0}, 0.05f, 0.05f, 10);
        // The front is -Z here. The body ends at z = -0.08, and the glass, the panel and the
        // buttons are set on or just beyond that face so that they are not buried in it.
        model.Use({glass, 0.4f}).Box({0, 0.14f, -0.085f}, {0.2f, 0.1f, 0.01f});
        model.Use(ink).Box({0, 0.05f, -0.085f}, {0.18f, 0.05f, 0.01f});
        for (float x : {-0.06f, 0.0f, 0.06f})
            model.Use({magenta, 0.6f, 1.0f}).Box({x, 0.05f, -0.092f}, {0.03f, 0.02f, 0.005f});
    });
    return mesh;
}

MeshPtr Fish()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        // Picks the colour by position instead of by shape: below y = 0 the belly is white, above
        // it the back is sea. It applies to the body lofted inside; the fins and eyes choose their
        // own paints.
        model.Patterned(
            [](const Vec3& at, const Vec3&) -> std::optional<Paint> { return at.y < 0.0f ? Paint(white) : Paint(sea); },
            [&] {
                model.Loft({{{0, 0, 0.22f}, {0.01f, 0.01f}},
                            {{0, 0, 0.17f}, {0.07f, 0.08f}},
                            {{0, 0, 0.0f}, {0.1f, 0.11f}},
                            {{0, 0, -0.16f}, {0.05f, 0.06f}},
                            {{0, 0, -0.24f}, {0.02f, 0.03f}}},
                           {.sides = 8, .smoothing = 1});
            });
        model.Use(orange).Extrude({{0, 0}, {-0.01f, 0.12f}, {0.01f, -0.12f}}, 0.01f);
        // Outlines are drawn in the XY plane. The quarter turn about Y stands the tail upright
        // along the body, and the back fin below is turned in the same way.
        model.At({0, 0, -0.26f}, Euler(0, 90, 0), [&] {
            model.Use(orange).Extrude({{-0.02f, 0}, {0.1f, 0.1f}, {0.07f, 0}, {0.1f, -0.1f}}, 0.012f);
        });
        model.Use(orange).At({0, 0.1f, 0.0f}, Euler(0, 90, 0), [&] {
            model.Extrude({{-0.08f, 0}, {0.06f, 0}, {0.0f, 0.07f}}, 0.01f);
        });
        model.Mirrored([&](int) {
            model.Use(white).Ellipsoid({0.06f, 0.03f, 0.14f}, Vec3(0.022f), 6);
            // Set further out than the white of the eye, so that the pupil breaks through its
            // surface: 0.075 + 0.011 = 0.086 against 0.06 + 0.022 = 0.082.
            model.Use(ink).Ellipsoid({0.075f, 0.032f, 0.15f}, Vec3(0.011f), 5);
        });
    });
    return mesh;
}

MeshPtr Snorkel()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(yellow).Rod({0, 0, 0}, {0, 0.3f, 0}, 0.015f, 0.015f, 6);
        // Both tubes start at the origin, so the bend is the point the model is placed by.
        model.Use(yellow).Rod({0, 0, 0}, {0, -0.03f, 0.06f}, 0.015f, 0.015f, 6);
        model.Use(orange).Rod({0, 0.3f, 0}, {0, 0.33f, 0}, 0.02f, 0.02f, 6);
        model.Use(ink).Box({0, -0.03f, 0.07f}, {0.05f, 0.03f, 0.015f}, 0.005f);
    });
    return mesh;
}

MeshPtr DragonMask()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(red).Box({0, 0.06f, 0.05f}, {0.3f, 0.16f, 0.3f}, 0.04f);
        model.Use(yellow).Box({0, 0.02f, 0.23f}, {0.24f, 0.06f, 0.1f}, 0.02f);
        model.Mirrored([&](int) {
            model.Use(white).Ellipsoid({0.09f, 0.16f, 0.15f}, {0.05f, 0.05f, 0.04f}, 7);
            model.Use(ink).Ellipsoid({0.095f, 0.17f, 0.185f}, Vec3(0.02f), 5);
            model.Use(yellow).Rod({0.08f, 0.14f, -0.06f}, {0.14f, 0.32f, -0.16f}, 0.025f, 0.005f, 5);
            model.Use(leaf).Rod({0.15f, 0.05f, 0.2f}, {0.3f, 0.1f, 0.1f}, 0.012f, 0.004f, 4);
        });
        model.Use(yellow).Extrude({{-0.15f, 0.0f}, {0.15f, 0.0f}, {0.1f, 0.1f}, {0.0f, 0.18f}, {-0.1f, 0.1f}}, 0.02f);
        model.At({0, 0.12f, -0.12f}, Quat(), [&] {
            for (float x : {-0.08f, 0.0f, 0.08f})
                model.Use(orange).Rod({x, 0, 0}, {x * 1.5f, 0.02f, -0.25f}, 0.03f, 0.0f, 4);
        });
    });
    return mesh;
}

MeshPtr DragonJaw()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        // Reaches from z = 0 to 0.28, so the back edge lies on the origin and turning the jaw
        // about X opens it there. Moving the box along Z would shift the hinge.
        model.Use(red).Box({0, -0.03f, 0.14f}, {0.26f, 0.05f, 0.28f}, 0.02f);
        model.Use(white);
        for (float x : {-0.09f, -0.03f, 0.03f, 0.09f})
            model.Rod({x, 0.0f, 0.26f}, {x, 0.04f, 0.26f}, 0.012f, 0.0f, 4);
        model.Use(pink).Box({0, -0.005f, 0.12f}, {0.16f, 0.01f, 0.18f});
    });
    return mesh;
}

MeshPtr PowerBadge()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use({red, 0.5f}).Extrude(StarOutline(0.1f), 0.02f, 0.004f);
        model.Use(yellow).Box({0, 0.0f, -0.015f}, {0.05f, 0.04f, 0.02f}, 0.008f);
        model.Use(yellow).Box({0, 0.028f, -0.015f}, {0.05f, 0.015f, 0.022f}, 0.005f);
    });
    return mesh;
}

MeshPtr ShieldBadge()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        // The profile ends on its first point, which closes the ring's cross-section on the inside
        // too. The key's bow is made in the same way.
        model.Use({cyan, 0.8f, 1.0f}).Lathe({{0.3f, 0.0f}, {0.34f, 0.015f}, {0.3f, 0.03f}, {0.3f, 0.0f}}, 16);
        model.Use({blue, 0.4f}).At({0, 0.05f, 0.32f}, Quat(), [&] {
            model.Extrude({{-0.06f, 0.06f}, {0.06f, 0.06f}, {0.06f, -0.01f}, {0.0f, -0.08f}, {-0.06f, -0.01f}}, 0.02f,
                          0.004f);
        });
        model.Use(white).At({0, 0.05f, 0.335f}, Quat(), [&] {
            model.Box({}, {0.02f, 0.08f, 0.01f}).Box({}, {0.07f, 0.02f, 0.01f});
        });
    });
    return mesh;
}

MeshPtr RocketPod()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(leaf.Shaded(0.7f)).Box({0, 0, 0}, {0.2f, 0.14f, 0.3f}, 0.015f);
        for (float x : {-0.06f, 0.0f, 0.06f}) {
            for (float y : {-0.032f, 0.032f}) {
                // Reaches to z = 0.152, just past the box's front at 0.15, so the dark openings
                // are not lost in the same plane.
                model.Use(ink).Rod({x, y, 0.14f}, {x, y, 0.152f}, 0.025f, 0.025f, 6);
                model.Use(red).Rod({x, y, 0.1f}, {x, y, 0.145f}, 0.015f, 0.0f, 5);
            }
        }
        model.Use(yellow).Box({0, 0.072f, 0}, {0.2f, 0.01f, 0.04f});
    });
    return mesh;
}

MeshPtr BatteryPack()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(indigo).Rod({0, 0, -0.12f}, {0, 0, 0.12f}, 0.07f, 0.07f, 8);
        // Wider than the tank by 0.004, or the glowing band would be hidden inside it.
        model.Use({cyan, 1.0f}).Rod({0, 0, -0.05f}, {0, 0, 0.05f}, 0.074f, 0.074f, 8);
        model.Use(steel).Rod({0, 0, 0.12f}, {0, 0, 0.15f}, 0.04f, 0.02f, 6);
        model.Use(yellow).Extrude(
            {{0.0f, 0.05f}, {0.03f, 0.0f}, {0.005f, 0.0f}, {0.02f, -0.05f}, {-0.02f, 0.005f}, {0.0f, 0.005f}}, 0.01f);
    });
    return mesh;
}

MeshPtr Key()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use({yellow, 0.5f})
            .Lathe({{0.07f, -0.015f}, {0.07f, 0.015f}, {0.04f, 0.015f}, {0.04f, -0.015f}, {0.07f, -0.015f}}, 12);
        // The shaft runs from z = 0.07, the outer edge of the bow, to 0.29; the two bits hang from
        // its far end.
        model.Use({yellow, 0.5f}).Box({0, 0, 0.18f}, {0.025f, 0.03f, 0.22f});
        model.Box({0, -0.03f, 0.26f}, {0.02f, 0.05f, 0.025f}).Box({0, -0.025f, 0.22f}, {0.02f, 0.04f, 0.02f});
    });
    return mesh;
}

namespace {

struct ChestLook {
    Color wood;
    Color metal;
};

// Chosen by look in both chest functions, so a body and a lid made with the same number match. A
// new look needs a row here and a higher chestLooks in the header.
constexpr ChestLook chestLook[chestLooks] = {{wood, yellow}, {brick, steel}, {slate, yellow}};

constexpr float chestWidth = 1.0f;
constexpr float chestDepth = 0.65f;
constexpr float chestHeight = 0.5f; ///< Of the body, up to the lid's hinge.
// Slightly more than half the chest's depth of 0.65, so the lid meets the body's front and back.
constexpr float lidRadius = 0.33f;

} // namespace

/// Three planks a side, with dark seams between them, metal corners and bands, side handles and a lock in front (-Z).
MeshPtr TreasureChestBottom(int look)
{
    // Numbers past the last look start over: 4 gives 4 % 3 = 1, brick and steel. The number must
    // not be negative, since the remainder would be negative as well.
    const auto [planks, metal] = chestLook[look % chestLooks];
    constexpr int plankCount = 3;
    constexpr float seam = 0.012f;
    constexpr float plank = chestHeight / plankCount;
    ModelBuilder model;
    // A dark core, 0.01 inside the planks on the sides, front and back. It is what shows through
    // the gaps of 0.012 between them.
    model.Use(planks.Shaded(0.45f)).Box({0, chestHeight / 2, 0}, {chestWidth - 0.02f, chestHeight, chestDepth - 0.02f});
    for (int row = 0; row < plankCount; ++row) {
        model.Use(row % 2 ? planks.Shaded(0.88f) : planks);
        model.Box({0, plank * (float(row) + 0.5f), 0}, {chestWidth, plank - seam, chestDepth}, 0.008f);
    }
    model.Use(planks.Shaded(0.6f)).Box({0, 0.025f, 0}, {chestWidth + 0.04f, 0.05f, chestDepth + 0.04f}, 0.01f);

    model.Use(metal);
    for (float x : {-0.38f, 0.38f})
        model.Box({x, chestHeight / 2, 0}, {0.07f, chestHeight + 0.02f, chestDepth + 0.02f});
    model.Mirrored([&](int) {
        for (float z : {-0.3f, 0.3f})
            model.Box({0.48f, chestHeight / 2, z}, {0.07f, chestHeight + 0.02f, 0.07f}, 0.01f);
        // Two rods that meet at x = 0.54 form a shallow handle standing out from the side.
        model.Use(ink).Rod({0.51f, 0.34f, -0.1f}, {0.54f, 0.34f, 0.0f}, 0.018f, 0.018f, 5);
        model.Rod({0.54f, 0.34f, 0.0f}, {0.51f, 0.34f, 0.1f}, 0.018f, 0.018f, 5);
        // The handle left ink in use. The lock plate after this block chooses no paint of its own
        // and relies on metal being current.
        model.Use(metal);
    });
    model.Box({0, 0.42f, -0.33f}, {0.16f, 0.18f, 0.03f}, 0.01f);
    model.Use(ink).Box({0, 0.41f, -0.35f}, {0.025f, 0.06f, 0.01f});
    model.Ellipsoid({0, 0.45f, -0.35f}, {0.022f, 0.022f, 0.008f}, 6);
    return model.Finish();
}

/// A rounded lid on the hinge at its origin, planked along its curve, with a metal rim, bands and a hasp.
MeshPtr TreasureChestTop(int look)
{
    const auto [planks, metal] = chestLook[look % chestLooks];
    ModelBuilder model;
    // Counts the facets along the curve so that planks alternate between two shades. The ends
    // return before the count and do not disturb it.
    int facet = 0;
    model.Patterned(
        [&](const Vec3&, const Vec3& normal) -> std::optional<Paint> {
            if (std::abs(normal.x) > 0.9f)
                return planks.Shaded(0.8f); // The ends.
            return facet++ % 2 ? planks.Shaded(0.88f) : planks;
        },
        [&] {
            // Rods here are turned to lie along X, like the hinge. This is a full cylinder, not a
            // half: with the lid shut, the lower half sits inside the body.
            model.At({}, Euler(0, 0, 90), [&] {
                model.Rod({0, -chestWidth / 2, 0}, {0, chestWidth / 2, 0}, lidRadius, lidRadius, 10);
            });
        });
    model.Use(metal);
    // The inner pair lines up with the bands on the body at 0.38, which must move along with it.
    // The radius is 0.015 more than the lid's, so the bands stand out from the planks.
    for (float x : {-0.455f, -0.38f, 0.38f, 0.455f})
        model.At({x, 0, 0}, Euler(0, 0, 90), [&] { model.Rod({0, -0.035f, 0}, {0, 0.035f, 0}, 0.345f, 0.345f, 10); });
    model.Box({0, 0.005f, 0}, {chestWidth + 0.02f, 0.04f, chestDepth + 0.02f}, 0.008f); // The rim over the seam.
    model.Box({0, -0.02f, -0.34f}, {0.09f, 0.13f, 0.02f}, 0.008f);                      // The hasp.
    return model.Finish();
}

/// A thick gold coin with a raised rim and a star on either face, as the counter on the screen shows it.
MeshPtr Coin()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        // A lathe turns its profile about Y; this tips the coin up so that its faces look along Z.
        // The profile starts and ends on the axis, so the coin is solid, and the rim reaches 0.026
        // where the face lies at 0.016.
        model.At({}, Euler(90, 0, 0), [&] {
            model.Use({yellow, 0.6f})
                .Lathe({{0.0f, -0.016f},
                        {0.165f, -0.016f},
                        {0.18f, -0.026f},
                        {0.2f, -0.02f},
                        {0.2f, 0.02f},
                        {0.18f, 0.026f},
                        {0.165f, 0.016f},
                        {0.0f, 0.016f}},
                       16);
        });
        // The second star is turned half round rather than mirrored, so each face has its own, and
        // with a radius of 0.12 it stays within the flat part, which ends at 0.165.
        for (float side : {0.0f, 180.0f})
            model.At({}, Yaw(side), [&] {
                model.At({0, 0, 0.012f}, Quat(), [&] {
                    model.Use({orange, 0.5f}).Extrude(StarOutline(0.12f), 0.012f);
                });
            });
    });
    return mesh;
}

MeshPtr Katana()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(ink).Rod({0, 0, 0}, {0, 0.25f, 0}, 0.018f, 0.018f, 6);
        model.Use(yellow).Rod({0, 0.25f, 0}, {0, 0.27f, 0}, 0.05f, 0.05f, 8);
        // The blade bends towards +Z as it rises and closes to a point, as its last ring has no
        // size.
        model.Use({white, 0.4f})
            .Loft({{{0, 0.27f, 0}, {0.006f, 0.02f}},
                   {{0, 0.8f, 0.015f}, {0.005f, 0.018f}},
                   {{0, 1.0f, 0.04f}, {0.0f, 0.0f}}},
                  {.sides = 4});
    });
    return mesh;
}

MeshPtr Lightsaber()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        model.Use(steel).Rod({0, 0, 0}, {0, 0.26f, 0}, 0.022f, 0.022f, 8);
        model.Use(ink);
        for (float y : {0.04f, 0.08f, 0.12f})
            model.Rod({0, y, 0}, {0, y + 0.02f, 0}, 0.025f, 0.025f, 8);
        model.Use(red).Box({0.024f, 0.18f, 0}, {0.01f, 0.02f, 0.015f});
    });
    return mesh;
}

MeshPtr LightsaberBlade()
{
    static const MeshPtr mesh = Made([](ModelBuilder& model) {
        // Starts at 0.26, where the hilt ends, and shares the hilt's origin, so the two meshes fit
        // when placed together. The white core is thinner and 0.02 longer, so it shows at the tip.
        model.Use({cyan, 1.0f}).Rod({0, 0.26f, 0}, {0, 1.1f, 0}, 0.022f, 0.018f, 8);
        model.Use({white, 1.0f}).Rod({0, 0.26f, 0}, {0, 1.12f, 0}, 0.01f, 0.008f, 6);
    });
    return mesh;
}

} // namespace vorrel::models

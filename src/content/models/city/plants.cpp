/*
 * Builds the trees, shrubs, flowers and rock out of turned profiles, balls and boxes. Trunk, Crown
 * and Blooms add parts to a builder they are given, while Broadleaf returns one that is still
 * open, so its three trees can choose a colour or add fruit before Done. Where Collide is called,
 * its plain box is set by hand and has to be changed along with the drawn shape.
 */
#include "content/models/city/plants.h"

#include "content/models/palette.h"

namespace vorrel::models {
namespace {

using namespace palette;

void Trunk(StructureBuilder& b, float height)
{
    b.Use(wood).Rod({}, {0, height, 0}, 0.3f, 0.17f, 5);
    b.Collide({}, {0.45f, height, 0.45f});
}

/// A ball of leaves that is lighter where it faces the sky.
void Crown(StructureBuilder& b, const Color& color, const Vec3& centre, const Vec3& radii, int sides)
{
    // A face looking straight up is shaded 1.12, one looking down 0.88. Taking an angle from
    // centre.x turns the three balls of a broadleaf differently, so their facets do not line up.
    b.Patterned([&](const Vec3&, const Vec3& normal) { return Paint(color.Shaded(1.0f + 0.12f * normal.y)); },
                [&] { b.At(centre, Euler(14, centre.x * 90.0f, 9), [&] { b.Ellipsoid({}, radii, sides); }); });
}

/// The crown starts above the player's camera.
StructureBuilder Broadleaf(const Color& color)
{
    StructureBuilder b;
    Trunk(b, 3.6f);
    // The crown reaches down to 4.7 - 1.6 = 3.1, below the trunk's top at 3.6, which hides the
    // trunk's end.
    Crown(b, color, {0, 4.7f, 0}, {1.75f, 1.6f, 1.75f}, 7);
    Crown(b, color.Shaded(1.1f), {1.05f, 3.9f, 0.4f}, Vec3(1.1f), 5);
    Crown(b, color.Shaded(0.92f), {-0.95f, 4.0f, -0.5f}, Vec3(1.15f), 5);
    // One box from 3.4 to 5.9 stands for all three balls and leaves the space beneath them open.
    b.Collide({0, 3.4f, 0}, {2.1f, 2.5f, 2.1f});
    return b;
}

void Blooms(StructureBuilder& b, float ground, float spread)
{
    const Color colors[] = {red, yellow, white, pink, orange};
    for (int i = 0; i < 5; ++i) {
        // Steps of 137 degrees scatter the flowers at headings 0, 137, 274, 51 and 188. Their
        // distance grows from 0.4 to 1.0 of the spread, so none stands outside it.
        const Vec3 foot = Yaw(137.0f * float(i)) * Vec3(0, ground, spread * (0.4f + 0.15f * float(i)));
        const float height = 0.3f + 0.06f * float(i % 3);
        b.Turned(leaf, foot, {{0.09f, 0}, {0, height}}, 3);
        b.Turned(colors[i], foot, {{0, height - 0.1f}, {0.15f, height + 0.02f}, {0, height + 0.07f}}, 4);
    }
}

} // namespace

Structure RoundTree()
{
    return Broadleaf(Lerp(leaf, grass, 0.3f)).Done("Tree", traits::tree);
}

Structure BlossomTree()
{
    return Broadleaf(Lerp(pink, white, 0.15f)).Done("Tree", traits::tree);
}

Structure AppleTree()
{
    StructureBuilder b = Broadleaf(leaf);
    // The apples sit 1.58 from the axis, just within the crown's 1.75, so that with their radius
    // of 0.24 they poke out of the leaves.
    for (int i = 0; i < 6; ++i)
        b.Use(red).Ellipsoid(Yaw(63.0f * float(i)) * Vec3(0, i % 2 ? 5.1f : 4.4f, 1.58f), Vec3(0.24f), 4);
    return b.Done("Tree", traits::tree);
}

Structure Poplar()
{
    StructureBuilder b;
    Trunk(b, 3.3f);
    b.Turned(Lerp(grass, yellow, 0.2f), {}, {{0.3f, 3.0f}, {1.15f, 4.2f}, {1.0f, 6.3f}, {0, 8.8f}}, 6);
    b.Collide({0, 3.3f, 0}, {1.5f, 4.2f, 1.5f});
    return b.Done("Tree", traits::tree);
}

Structure Pine()
{
    StructureBuilder b;
    Trunk(b, 2.4f);
    // The tiers start 1.6 apart but are 2.9 tall, so each upper cone sinks 1.3 into the one below.
    // Radii shrink from 2.1 to 1.6 to 1.1 while the shade brightens.
    for (int tier = 0; tier < 3; ++tier) {
        const auto t = float(tier);
        b.Turned(Lerp(leaf, teal, 0.3f).Shaded(0.75f + 0.1f * t), {0, 2.2f + 1.6f * t, 0},
                 {{2.1f - 0.5f * t, 0}, {0, 2.9f}}, 7);
    }
    b.Collide({0, 2.3f, 0}, {1.9f, 3.8f, 1.9f});
    return b.Done("Tree", traits::tree);
}

Structure Palm()
{
    // The leaning trunk ends here and the fronds pivot here, so moving this point keeps the two
    // joined.
    constexpr Vec3 top{0.9f, 6.2f, 0};
    StructureBuilder b;
    b.Use(Lerp(wood, sand, 0.3f))
        .Loft({{{}, Vec2(0.34f)}, {{0, 1, 0}, Vec2(0.26f)}, {{0.25f, 3.6f, 0}, Vec2(0.22f)}, {top, Vec2(0.18f)}},
              {.sides = 5});
    for (int frond = 0; frond < 6; ++frond)
        b.Use(leaf.Shaded(frond % 2 ? 1.0f : 1.15f)).At(top, Yaw(60.0f * float(frond)), [&] {
            // Empty first and last sections bring the frond to a point at both ends. It rises 0.6
            // and then droops to 0.7 below the trunk's top.
            b.Loft({{{}, {}}, {{0, 0.6f, 1.4f}, {0.7f, 0.12f}}, {{0, -0.7f, 3.0f}, {}}}, {.sides = 3});
        });
    b.Collide({0.2f, 0, 0}, {0.7f, 6.2f, 0.5f});
    return b.Done("Palm", traits::tree);
}

Structure Bush()
{
    StructureBuilder b;
    b.Turned(leaf, {}, {{0.6f, 0}, {0.9f, 0.5f}, {0.6f, 1.05f}, {0, 1.2f}}, 6);
    b.Turned(leaf.Shaded(1.15f), {0.7f, 0, 0.3f}, {{0.4f, 0}, {0.55f, 0.45f}, {0, 0.8f}}, 5);
    return b.Collide({0.15f, 0, 0}, {1.5f, 1.0f, 1.3f}).Done("Bush", traits::streetProp);
}

Structure Hedge()
{
    return StructureBuilder().Solid(leaf.Shaded(0.95f), {}, {4.0f, 1.1f, 0.9f}, 0.2f).Done("Hedge", traits::streetProp);
}

Structure Flowers()
{
    StructureBuilder b;
    Blooms(b, 0.0f, 0.8f);
    return b.Done("Flowers", {.drawDistance = 45.0f, .castsShadow = false});
}

Structure Planter()
{
    StructureBuilder b;
    b.Turned(brick, {}, {{0.6f, 0}, {0.85f, 0.6f}}).Turned(leaf, {}, {{0.75f, 0.6f}, {0, 0.85f}});
    // Flower feet at 0.62 lie inside the leaf cone, which is about 0.77 high at the innermost
    // flower and 0.65 at the outermost, so the stems come out of the green. The spread of 0.6
    // stays within the tub.
    Blooms(b, 0.62f, 0.6f);
    return b.Collide({}, {1.3f, 0.7f, 1.3f}).Done("Planter", traits::streetProp);
}

Structure Rock()
{
    StructureBuilder b;
    b.Hull(steel.Shaded(0.9f), [](ModelBuilder& rock) {
        rock.At({}, Quat(), {1.3f, 1, 0.9f}, [&] { rock.Lathe({{0.8f, 0}, {0.9f, 0.4f}, {0.45f, 0.95f}}, 5); });
    });
    return b.Done("Rock", traits::largeProp);
}

} // namespace vorrel::models

/*
 * Draws five giant wares into a builder that belongs to the caller. They neither call Done nor add
 * collision boxes, so the caller can place them with At and must add a box itself. Each is built
 * up from height zero. Use sets the paint for the shapes after it, so the order of calls matters.
 */
#include "content/models/city/shop_emblems.h"

#include "content/models/palette.h"

namespace vorrel::models {

using namespace palette;

void LoafEmblem(StructureBuilder& b)
{
    const Color crust = Lerp(orange, wood, 0.45f);
    b.Slab(white, {}, {3.0f, 0.8f, 1.2f}).Use(crust);
    b.At({0, 1.8f, 0}, Euler(0, 0, 8), [&] {
        b.Loft({{{-3.5f, 0, 0}, Vec2(0.4f)},
                {{-2.6f, 0, 0}, Vec2(1.15f)},
                {{0, 0, 0}, Vec2(1.35f)},
                {{2.6f, 0, 0}, Vec2(1.15f)},
                {{3.5f, 0, 0}, Vec2(0.4f)}});
        // The cream slashes are 1.45 deep against the loaf's 1.35, so they break through the
        // crust.
        for (float x : {-1.6f, 0.0f, 1.6f})
            b.Use(cream).At({x, 0.35f, 0}, Euler(0, 0, 25), [&] { b.Ellipsoid({}, {0.36f, 1.15f, 1.45f}, 6); });
    });
}

void IceCreamEmblem(StructureBuilder& b)
{
    b.Turned(white, {}, {{0.9f, 0}, {0.5f, 0.5f}}, 6).Turned(sand, {}, {{0.2f, 0.5f}, {1.2f, 3.3f}});
    // Each ball sinks into what is below it: the pink one reaches down to 2.6 inside the cone,
    // whose rim is at 3.3.
    b.Use(pink).Ellipsoid({0, 3.7f, 0}, {1.45f, 1.1f, 1.45f}, 7).Use(cream).Ellipsoid({0, 4.9f, 0}, Vec3(1.05f), 7);
    b.Use(red).Ellipsoid({0, 6.1f, 0}, Vec3(0.35f), 5);
}

void CupEmblem(StructureBuilder& b)
{
    b.Turned(white, {}, {{1.2f, 0}, {2.3f, 0.6f}}, 10).Turned(red, {}, {{1, 0.6f}, {1.6f, 1.5f}, {1.75f, 3.1f}}, 10);
    // The red set here paints the handle. Both handle ends lie inside the cup wall, so the joints
    // are hidden.
    b.Turned(hoof, {}, {{1.5f, 3.1f}, {0, 3.15f}}, 10).Use(red);
    b.Loft({{{1.5f, 2.7f, 0}, Vec2(0.25f)},
            {{2.6f, 2.6f, 0}, Vec2(0.25f)},
            {{2.5f, 1.7f, 0}, Vec2(0.25f)},
            {{1.3f, 1.3f, 0}, Vec2(0.25f)}},
           {.sides = 4});
}

void FishEmblem(StructureBuilder& b)
{
    b.Bar(white, {}, {0, 1.4f, 0}, 0.25f).Use(blue).Ellipsoid({0.4f, 2.4f, 0}, {2.5f, 1.35f, 0.8f});
    b.Use(orange).Extrude({{-1.6f, 2.4f}, {-3.4f, 3.7f}, {-2.9f, 2.4f}, {-3.4f, 1.1f}}, 0.25f);
    b.Extrude({{-0.7f, 3.3f}, {-0.6f, 4.3f}, {1.2f, 3.4f}}, 0.2f);
    // The eye is a rod through the whole body, which gives one on either side. The black rod is
    // longer than the white one and shows in front of it.
    b.Bar(white, {1.7f, 2.7f, -0.68f}, {1.7f, 2.7f, 0.68f}, 0.35f, 6);
    b.Bar(ink, {1.75f, 2.7f, -0.74f}, {1.75f, 2.7f, 0.74f}, 0.18f, 5);
}

void DoughnutEmblem(StructureBuilder& b)
{
    // Returning nothing leaves a face in the dough colour set by Use, so the icing covers just the
    // faces that look forward.
    auto icing = [](const Vec3&, const Vec3& normal) {
        return normal.z > 0.3f ? std::optional<Paint>(pink.Shaded(1.05f)) : std::nullopt;
    };
    b.Slab(white, {}, {1.8f, 0.6f, 1.2f}).Use(Lerp(sand, orange, 0.4f)).Patterned(icing, [&] {
        b.At({0, 2.6f, 0}, Euler(90, 0, 0), [&] {
            // The last point repeats the first, which closes the profile into a ring with a hole
            // of radius 0.8.
            b.Lathe({{1.2f, -0.7f}, {1.9f, -0.7f}, {2.3f, 0}, {1.9f, 0.7f}, {1.2f, 0.7f}, {0.8f, 0}, {1.2f, -0.7f}},
                    10);
        });
    });
}

} // namespace vorrel::models

/*
 * Builds small props for yards and streets, each from a few primitives with plain boxes to collide
 * with where the code adds them.
 */
#include "content/models/city/yard_props.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {

using namespace palette;

Structure Barrier()
{
    constexpr Vec3 board{0, 0.65f, 0};
    StructureBuilder b;
    // The quarter turn sets the feet's 0.6 m spread across the board. At the board's lower edge
    // they are 0.275 wide, so its 0.3 thickness hides them there.
    for (float x : {-1.15f, 1.15f})
        b.Use(slate).At({x, 0, 0}, Yaw(90), [&] { b.Extrude({{-0.3f, 0}, {0, 1.2f}, {0.3f, 0}}, 0.12f); });
    b.Slab(white, board, {3.0f, 0.4f, 0.3f});
    BothFaces(b, board, {3.0f, 0.3f}, [](Wall& wall) {
        for (float x : {-1.3f, -0.35f, 0.6f})
            wall.Shape(red, {{x, 0}, {x + 0.25f, 0.4f}, {x + 0.7f, 0.4f}, {x + 0.45f, 0}});
    });
    return b.Collide({}, {2.9f, 1.1f, 0.4f}).Done("Barrier", traits::streetProp);
}

Structure PipeStack()
{
    constexpr float radius = 0.6f, length = 6.0f;
    StructureBuilder b;
    // Centres are in pipe radii. On an eight-sided pipe the middle of a flat is 0.924 radii out,
    // so 0.93 rests the lower two just on the ground.
    for (const Vec2& end : {Vec2(-0.95f, 0.93f), Vec2(0.95f, 0.93f), Vec2(0, 2.6f)})
        b.Use(end.x == 0.0f ? orange : teal).At({end * radius, -length * 0.5f}, Euler(90, 0, 0), [&] {
            // The outline runs up the outside and back down the inside to its start, giving a
            // hollow pipe with closed rims.
            b.Lathe({{radius, 0}, {radius, length}, {radius * 0.8f, length}, {radius * 0.8f, 0}, {radius, 0}}, 8);
        });
    return b.Collide({}, {2.2f, 1.1f, length})
        .Collide({0, 1.1f, 0}, {1.1f, 0.95f, length})
        .Done("Pipes", traits::largeProp);
}

Structure CableDrum()
{
    // The eight-sided flanges of radius 1.1 reach 1.016 to the middle of a flat, so this height
    // stands them on a flat, not a corner.
    constexpr float axle = 1.02f;
    StructureBuilder b;
    b.Bar(red, {-0.5f, axle, 0}, {0.5f, axle, 0}, 0.75f, 8);
    for (float side : {-1.0f, 1.0f})
        b.Bar(Lerp(wood, sand, 0.5f), {side * 0.5f, axle, 0}, {side * 0.65f, axle, 0}, 1.1f, 8);
    return b.Collide({}, {1.3f, 2.0f, 1.8f}).Done("Cable Drum", traits::largeProp);
}

Structure Transformer()
{
    StructureBuilder b;
    const Vec3 top = Storeys(b, teal.Shaded(0.8f), {}, {2.6f, 1.9f, 1.6f}, [](Wall& wall) {
        wall.Shape(yellow, {{-0.5f, 0.6f}, {0, 1.5f}, {0.5f, 0.6f}}).Pane(ink, {0, 0.98f}, {0.1f, 0.45f}, 2);
    });
    // A last radius of zero closes each insulator in a point.
    for (float x : {-0.8f, 0.0f, 0.8f})
        b.Turned(white, top + axis::right * x, {{0.12f, 0}, {0.3f, 0.25f}, {0.1f, 0.4f}, {0.26f, 0.6f}, {0, 1.0f}}, 5);
    return b.Done("Transformer", traits::largeProp);
}

} // namespace vorrel::models

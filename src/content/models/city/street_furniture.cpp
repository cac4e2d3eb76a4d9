#include "content/models/city/street_furniture.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {
namespace {

using namespace palette;

constexpr Color ironwork = teal.Shaded(0.5f);

void Post(StructureBuilder& b, const Color& color, float height, float radius)
{
    b.Bar(color, {}, axis::up * height, radius).Collide({}, {0.25f, height, 0.25f});
}

/// A plate with that many sides on a post.
StructureBuilder RoadSign(const Color& color, int sides, const WallPart& decorate)
{
    constexpr Vec3 centre{0, 2.6f, 0.08f};
    StructureBuilder b;
    Post(b, steel, centre.y, 0.06f);
    b.Bar(color, centre - Vec3(0, 0, 0.04f), centre, 0.55f, sides);
    OneWall(b, centre, {1.0f, 0.0f}, Wall::Front, decorate);
    return b;
}

} // namespace

Structure StreetLamp()
{
    StructureBuilder b;
    b.Turned(ironwork, {}, {{0.24f, 0}, {0.1f, 0.9f}, {0.07f, 4.3f}}, 5);
    b.Turned({cream, 0.3f, 1.0f}, {}, {{0.2f, 4.3f}, {0.38f, 4.95f}}, 4)
        .Turned(ironwork, {}, {{0.52f, 4.95f}, {0, 5.4f}}, 4);
    return b.Collide({}, {0.3f, 5.2f, 0.3f}).Done("Street Lamp", traits::largeProp);
}

Structure TrafficLight()
{
    constexpr Vec3 head{0, 2.8f, 0};
    StructureBuilder b;
    Post(b, slate, head.y, 0.09f);
    b.Solid(yellow, head, {0.55f, 1.4f, 0.4f});
    BothFaces(b, head, {0.55f, 0.4f}, [](Wall& wall) {
        wall.Pane(ink, {0, 0.7f}, {0.44f, 1.28f}).Disc({red, 0.6f}, {0, 1.1f}, 0.17f, 2, 6);
        wall.Disc({orange, 0.3f}, {0, 0.7f}, 0.17f, 2, 6).Disc({grass, 1.0f}, {0, 0.3f}, 0.17f, 2, 6);
    });
    return b.Done("Traffic Light", traits::streetProp);
}

Structure StopSign()
{
    return RoadSign(red, 8, [](Wall& wall) { wall.Text(white, "STOP", {}, 0.23f); }).Done("Road Sign", traits::litter);
}

Structure CrossingSign()
{
    auto stripes = [](Wall& wall) {
        wall.Shape(white, {{-0.34f, -0.28f}, {0, 0.33f}, {0.34f, -0.28f}});
        for (float x : {-0.13f, 0.0f, 0.13f})
            wall.Pane(ink, {x, -0.12f}, {0.07f, 0.2f}, 2);
    };
    return RoadSign(blue, 4, stripes).Done("Road Sign", traits::litter);
}

Structure Bench()
{
    StructureBuilder b;
    for (float x : {-0.8f, 0.8f})
        b.Use(ironwork).At({x, 0, 0}, Yaw(-90), [&] {
            b.Extrude({{-0.3f, 0}, {-0.36f, 0.95f}, {-0.26f, 0.95f}, {-0.18f, 0.42f}, {0.26f, 0.42f}, {0.28f, 0}},
                      0.08f);
        });
    const Color planks = Lerp(wood, orange, 0.4f);
    b.Slab(planks, {0, 0.42f, 0.05f}, {2.0f, 0.07f, 0.5f}).Slab(planks, {0, 0.62f, -0.21f}, {2.0f, 0.36f, 0.07f});
    b.Collide({}, {2.0f, 0.49f, 0.6f}).Collide({0, 0.49f, -0.25f}, {2.0f, 0.5f, 0.14f});
    return b.Done("Bench", traits::streetProp);
}

Structure Bin()
{
    StructureBuilder b;
    b.Turned(teal, {}, {{0.27f, 0}, {0.35f, 0.8f}}, 6).Turned(ink, {}, {{0.28f, 0.8f}, {0.28f, 0.95f}}, 6);
    b.Turned(teal, {}, {{0.39f, 0.95f}, {0, 1.15f}}, 6);
    return b.Collide({}, {0.6f, 1.1f, 0.6f}).Done("Bin", traits::litter);
}

Structure Hydrant()
{
    StructureBuilder b;
    b.Turned(red, {}, {{0.24f, 0}, {0.16f, 0.12f}, {0.16f, 0.62f}}, 6)
        .Turned(white, {}, {{0.23f, 0.62f}, {0.12f, 0.8f}, {0, 0.88f}}, 6);
    b.Bar(white, {-0.28f, 0.45f, 0}, {0.28f, 0.45f, 0}, 0.09f);
    return b.Collide({}, {0.45f, 0.85f, 0.4f}).Done("Hydrant", traits::litter);
}

Structure Mailbox()
{
    StructureBuilder b;
    b.Slab(ink, {}, {0.35f, 0.4f, 0.3f}).Use(red);
    b.Extrude({{-0.36f, 0.4f}, {-0.36f, 1.2f}, {-0.18f, 1.42f}, {0.18f, 1.42f}, {0.36f, 1.2f}, {0.36f, 0.4f}}, 0.55f);
    BothFaces(b, {}, {0.7f, 0.55f}, [](Wall& wall) {
        wall.Pane(ink, {0, 1.15f}, {0.48f, 0.08f}).Pane(white, {0, 0.78f}, {0.42f, 0.28f});
        wall.Shape(steel, {{-0.21f, 0.92f}, {0.21f, 0.92f}, {0, 0.75f}}, 2);
    });
    return b.Collide({}, {0.72f, 1.4f, 0.55f}).Done("Mailbox", traits::litter);
}

Structure Bollard()
{
    StructureBuilder b;
    b.Turned(ironwork, {}, {{0.17f, 0}, {0.12f, 0.65f}}, 5)
        .Turned(yellow, {}, {{0.17f, 0.65f}, {0.14f, 0.8f}, {0, 0.88f}}, 5);
    return b.Collide({}, {0.3f, 0.85f, 0.3f}).Done("Bollard", traits::litter);
}

Structure PhoneBox()
{
    StructureBuilder b;
    const Vec3 top = Storeys(b, yellow, {}, {1.2f, 2.5f, 1.2f}, [](Wall& wall) {
        wall.Windows({2, 3, 0.75f, 0.52f, {0.44f, 0.44f}, std::nullopt});
        if (wall.side == Wall::Front)
            wall.Sign("PHONE", {0, 2.27f}, {1.05f, 0.3f}, slate);
    });
    Squared(b.Use(orange), top, Vec2(1.35f), {{1, 0}, {0.5f, 0.3f}});
    return b.Done("Phone Box", traits::streetProp);
}

Structure PosterColumn()
{
    const Color posters[] = {red, cream, blue, yellow, pink, white};
    StructureBuilder b;
    b.Turned(ironwork, {}, {{0.75f, 0}, {0.75f, 2.8f}}, 6).Turned(teal, {}, {{1.0f, 2.8f}, {0.3f, 3.3f}, {0, 3.9f}}, 6);
    for (int side = 0; side < 6; ++side)
        b.At({}, Yaw(60.0f * float(side)), [&] {
            OneWall(b, {}, {1.0f, 1.3f}, Wall::Front, [&](Wall& wall) {
                wall.Pane(posters[side], {0, 1.6f}, {0.62f, 1.9f}).Pane(ink, {0, 1.1f}, {0.45f, 0.12f}, 2);
                wall.Disc(posters[(side + 1) % 6], {0, 1.9f}, 0.25f, 2, 3 + side);
            });
        });
    return b.Collide({}, {1.3f, 3.2f, 1.3f}).Done("Poster Column", traits::streetProp);
}

Structure Shelter(std::string_view sign, const Color& color)
{
    StructureBuilder b;
    b.Solid(Lerp(glass, white, 0.35f), {0, 0.3f, -0.6f}, {3.7f, 2.2f, 0.06f})
        .Solid(color, {0, 2.5f, 0}, {4.2f, 0.2f, 1.6f});
    for (float x : {-1.9f, 0.0f, 1.9f})
        b.Slab(slate, {x, 0, -0.6f}, {0.14f, 2.5f, 0.14f});
    b.Slab(orange, {0, 0.45f, -0.35f}, {3.0f, 0.08f, 0.45f}).Slab(color, {0, 2.7f, 0.5f}, {2.0f, 0.7f, 0.1f});
    BothFaces(b, {0, 2.7f, 0.5f}, {2.0f, 0.1f}, [&](Wall& wall) {
        wall.Sign(sign, {0, 0.35f}, {1.9f, 0.62f}, white, ink);
    });
    return b.Done("Shelter", traits::largeProp);
}

Structure Signboard(std::string_view text, const Color& color)
{
    const Vec2 size(0.9f + 0.5f * float(text.size()), 1.0f);
    StructureBuilder b;
    b.Slab(white, axis::up * 1.6f, {size, 0.14f});
    for (float side : {-0.4f, 0.4f})
        b.Slab(wood, {side * size.x, 0, 0}, {0.14f, 1.6f, 0.12f});
    BothFaces(b, axis::up * 1.6f, {size.x, 0.14f}, [&](Wall& wall) {
        wall.Sign(text, {0, 0.5f}, size - 0.15f, color);
    });
    return b.Collide({}, {size.x, 2.6f, 0.2f}).Done("Signboard", traits::streetProp);
}

} // namespace vorrel::models

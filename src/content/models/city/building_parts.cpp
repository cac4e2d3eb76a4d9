/*
 * Builds shared roofs, walls and rooftop fittings by adding pieces to a builder that the caller
 * owns. Storeys and FlatRoof return the middle of the surface they made, so a caller stacks a
 * building upward by passing each result on as the next base. The roofs draw a profile with Lathe
 * or Extrude and scale or turn it to the plan. A colour given to Use holds for the shapes that
 * follow it, so it has to come first.
 */
#include "content/models/city/building_parts.h"

namespace vorrel::models {

using namespace palette;

Vec3 Storeys(StructureBuilder& b, const Color& color, const Vec3& base, const Vec3& size, const WallPart& decorate)
{
    b.Solid(color, base, size);
    EachWall(b, base, {size.x, size.z}, decorate);
    return base + axis::up * size.y;
}

void Squared(ModelBuilder& b, const Vec3& base, const Vec2& plan, const std::vector<Vec2>& profile)
{
    // Radius 1 reaches a corner, not a side, so the plan is divided by the square root of 2: a 4 m
    // square puts its corners 2.83 m out and its sides 2 m out. Only X and Z are scaled, so
    // profile heights stay in metres.
    const Vec2 toCorner = plan / std::numbers::sqrt2_v<float>;
    b.At(base, Quat(), {toCorner.x, 1.0f, toCorner.y}, [&] { b.Lathe(profile, 4); });
}

Vec3 FlatRoof(StructureBuilder& b, const Color& trim, const Vec3& base, const Vec2& plan)
{
    constexpr float deck = 0.4f, rim = 0.6f, overhang = 0.25f;
    const Vec2 outer = plan + 2.0f * overhang;
    // Turns a rim 0.45 m wide into a share of the radius, measured on the shorter side. An outer
    // plan of 16 by 12 gives 0.925, so the rim is 0.45 m wide along Z and 0.6 m along X.
    const float inner = 1.0f - 0.9f / std::min(outer.x, outer.y);
    b.Use(trim).Patterned(
        [&](const Vec3& middle, const Vec3& normal) {
            // The rim's top also faces up, so height decides too: the limit is 0.5 m, between the
            // deck at 0.4 and the rim at 0.6.
            const bool isDeck = normal.y > 0.5f && middle.y < base.y + (deck + rim) * 0.5f;
            return isDeck ? std::optional<Paint>(Lerp(slate, steel, 0.55f)) : std::nullopt;
        },
        [&] {
            Squared(b, base, outer, {{1, 0}, {1, rim}, {inner, rim}, {inner, deck}});
        });
    b.Collide(base, {outer.x, deck, outer.y});
    return base + axis::up * deck;
}

void GableRoof(StructureBuilder& b, const Color& tiles, const Color& wall, const Vec3& base, const Vec2& plan,
               float rise, Ridge ridge)
{
    constexpr float eaves = 0.28f, thickness = 0.3f;
    const bool isTurned = ridge == Ridge::SideToSide;
    const Quat turn = Yaw(isTurned ? 90.0f : 0.0f);
    const float half = (isTurned ? plan.y : plan.x) * 0.5f, length = isTurned ? plan.x : plan.y;
    // Carries the slope on past the wall, so roof and gable stay parallel: a rise of 3 over a half
    // width of 3.2 drops the eaves by 0.26.
    const float edge = half + eaves, drop = -rise * eaves / half;
    b.Use(wall).At(base, turn, [&] { b.Extrude({{-half, 0}, {0, rise}, {half, 0}}, length); });
    b.Hull(tiles, [&](ModelBuilder& roof) {
        roof.At(base, turn, [&] {
            roof.Extrude({{-edge, drop},
                          {-edge, drop + thickness},
                          {0, rise + thickness},
                          {edge, drop + thickness},
                          {edge, drop},
                          {0, rise}},
                         length + 2.0f * eaves);
        });
    });
}

void HippedRoof(StructureBuilder& b, const Color& tiles, const Vec3& base, const Vec2& plan, float rise, float topShare)
{
    // Half a metre is added to the plan for the overhang, and topShare applies to that larger
    // plan. The rise includes the upright edge of 0.2.
    b.Hull(tiles, [&](ModelBuilder& roof) { Squared(roof, base, plan + 0.5f, {{1, 0}, {1, 0.2f}, {topShare, rise}}); });
}

void Chimney(StructureBuilder& b, const Vec3& base, float height)
{
    b.Slab(brick.Shaded(0.85f), base, {0.8f, height, 0.8f}).Slab(cream, base + axis::up * height, {1.0f, 0.2f, 1.0f});
}

void AirConditioner(StructureBuilder& b, const Vec3& base)
{
    b.Solid(white.Shaded(0.92f), base, {1.7f, 1.0f, 1.3f});
    b.Turned(slate, base + axis::up, {{0.5f, 0}, {0, 0.15f}}, 6);
}

void WaterTank(StructureBuilder& b, const Vec3& base)
{
    b.Use(ink);
    // The stand tapers to 1 m up, where the tank's profile begins.
    Squared(b, base, Vec2(1.6f), {{1, 0}, {0.7f, 1}});
    b.Turned(wood, base, {{1.3f, 1}, {1.3f, 3.2f}}, 7).Turned(brick, base, {{1.55f, 3.2f}, {0, 4.2f}}, 7);
    b.Collide(base, {2.2f, 3.4f, 2.2f});
}

void StairHead(StructureBuilder& b, const Color& color, const Vec3& base)
{
    b.Solid(color, base, {2.6f, 2.6f, 2.6f}).Slab(slate, base + axis::up * 2.6f, {3.0f, 0.15f, 3.0f});
    OneWall(b, base, Vec2(2.6f), Wall::Front, [](Wall& wall) { wall.Pane(teal, {0, 1}, {1.1f, 2}, 3); });
}

void Aerial(StructureBuilder& b, const Vec3& base, float height)
{
    const Vec3 tip = base + axis::up * height;
    b.Use(white).Rod(base, tip, 0.22f, 0.07f, 4).Use({red, 0.8f}).Ellipsoid(tip, Vec3(0.4f), 4);
}

void Flag(StructureBuilder& b, const Color& color, const Vec3& base, float height)
{
    const Vec3 tip = base + axis::up * height;
    b.Bar(white, base, tip, 0.08f).Use(color);
    // The pennant hangs from just under the tip, within the top 1.2 m of the pole.
    b.At(tip, Yaw(25.0f), [&] { b.Extrude({{0, -0.1f}, {2.0f, -0.65f}, {0, -1.2f}}, 0.05f); });
}

void Billboard(StructureBuilder& b, std::string_view text, const Color& color, const Vec3& base, const Vec2& size)
{
    const Vec3 foot = base + axis::up;
    for (float side : {-0.35f, 0.35f})
        b.Slab(slate, base + axis::right * (side * size.x), {0.25f, 1.0f, 0.25f});
    b.Solid(white, foot, {size, 0.35f});
    // The faces take the same foot and depth as the board, which keeps the sign on its surface.
    BothFaces(b, foot, {size.x, 0.35f}, [&](Wall& wall) { wall.Sign(text, {0, size.y * 0.5f}, size - 0.35f, color); });
}

} // namespace vorrel::models

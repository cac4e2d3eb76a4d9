#pragma once

#include "content/city/city_plan.h"
#include "content/models/city/structure.h"

namespace vorrel::city {

/// Lays flat colour on level ground: paths, lawns, lines. Where two coats overlap, give the upper one the higher
/// number.
class GroundPainter {
public:
    GroundPainter(ModelBuilder& target, float groundHeight) : builder(target), height(groundHeight) {}

    /// Coat 0 is the ground's own surface.
    GroundPainter& Use(const Paint& paint, int coat = 1);

    /// Convex, and clockwise on the map.
    GroundPainter& Shape(const std::vector<Vec2>& corners);

    GroundPainter& Patch(const Area& area);
    GroundPainter& Line(const Vec2& from, const Vec2& to, float width);
    GroundPainter& Dashes(const Vec2& from, const Vec2& to, float width, float dashLength);

    /// Four lines just inside the area.
    GroundPainter& Border(const Area& area, float width);

    GroundPainter& Disc(const Vec2& centre, float radius, int sides = 20);

    /// With a second colour, every other segment takes it.
    GroundPainter& Hoop(const Vec2& centre, float inner, float outer, int sides = 20, std::optional<Color> second = {});

    /// Fills the area with tiles of about that size, every other one a little darker.
    GroundPainter& Tiles(const Area& area, float tileSize, float darker = 0.96f);

private:
    void Fill(const std::vector<Vec2>& clockwise, const Paint& paint);

    ModelBuilder& builder;
    float height;
    float lift = 0.0f;
    Paint current;
};

/// The point `radius` from `centre` on a compass heading.
Vec2 Towards(const Vec2& centre, float heading, float radius);

} // namespace vorrel::city

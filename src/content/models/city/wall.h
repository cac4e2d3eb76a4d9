#pragma once

#include "content/models/city/structure.h"
#include "content/models/palette.h"
#include "engine/math/random_source.h"

namespace vorrel::models {

/// Rows of like windows, spread evenly across a wall.
struct WindowGrid {
    int columns = 3;
    int rows = 1;
    float firstRow = 1.8f; ///< The height of the lowest row's middle.
    float storey = 3.0f;
    Vec2 size{1.3f, 1.6f};
    std::optional<Color> frame = palette::white; ///< Without one, each is a bare pane.
    Color glass = palette::glass;
};

/// Decorates one upright face. X runs to the right of someone facing it, from its middle; Y runs up from its foot.
/// Flat things are laid on in coats: where two overlap, give the upper one the higher coat.
class Wall {
public:
    enum Side { Front, Right, Back, Left };

    Wall(StructureBuilder& target, float wallWidth, Side wallSide, std::uint64_t seed);

    const float width;
    const Side side;

    /// Any convex shape.
    Wall& Shape(const Paint& paint, const std::vector<Vec2>& corners, int coat = 1);
    Wall& Pane(const Paint& paint, const Vec2& centre, const Vec2& size, int coat = 1);
    Wall& Disc(const Paint& paint, const Vec2& centre, float radius, int coat = 1, int sides = 12);
    Wall& Stroke(const Paint& paint, const Vec2& from, const Vec2& to, float thickness, int coat = 1);

    /// A pane with a round top, standing on `foot`.
    Wall& Arch(const Paint& paint, const Vec2& foot, const Vec2& size, int coat = 1);

    Wall& Text(const Paint& paint, std::string_view text, const Vec2& centre, float height, int coat = 2);

    /// A board with the text as large as fits. The letters light up at night.
    Wall& Sign(std::string_view text, const Vec2& centre, const Vec2& size, const Color& board,
               const Color& letters = palette::white);

    Wall& Window(const Vec2& centre, const Vec2& size, const Color& frame = palette::white);
    Wall& Windows(const WindowGrid& grid);
    Wall& Door(float x, const Color& color, const Vec2& size = {1.3f, 2.3f});
    Wall& Clock(const Vec2& centre, float radius);
    Wall& Star(const Paint& paint, const Vec2& centre, float radius, int coat = 2);

    /// A box that juts out by `size.z`.
    Wall& Ledge(const Paint& paint, const Vec2& centre, const Vec3& size);

    /// A striped canopy that slopes down from `top`.
    Wall& Awning(const Color& stripe, const Vec2& top, float span);

    Wall& Ladder(float x, float from, float to);

    /// Window glass; most of it lights up at night.
    Paint Glass(const Color& color = palette::glass);

private:
    StructureBuilder& builder;
    RandomSource random;
};

using WallPart = std::function<void(Wall&)>;

/// Decorates the four walls of a box that stands on `base`; `plan` is its size in X and Z.
void EachWall(StructureBuilder& builder, const Vec3& base, const Vec2& plan, const WallPart& decorate);

void OneWall(StructureBuilder& builder, const Vec3& base, const Vec2& plan, Wall::Side side, const WallPart& decorate);

/// Decorates the front and the back of a board.
void BothFaces(StructureBuilder& builder, const Vec3& base, const Vec2& plan, const WallPart& decorate);

} // namespace vorrel::models

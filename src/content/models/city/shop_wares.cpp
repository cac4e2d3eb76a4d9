/*
 * Draws twelve flat pictures of goods on a Wall, all with the signature of Ware so that a shop can
 * hold any of them as a pointer. Positions are offsets from foot, so a picture moves as a whole.
 * Overlapping parts are ordered by layer number, and n varies the colour, height or subject along
 * a row where a picture uses it.
 */
#include "content/models/city/shop_wares.h"

namespace vorrel::models::wares {
namespace {

using namespace palette;

// The shop window paints its pane on layer 2, so goods have to start at 3 to appear in front of
// it.
constexpr int onGlass = 3;
constexpr int onTop = 4;

// Repeats after five colours and needs n to be zero or more, since a negative remainder would
// index before the array. Callers that multiply n by 3 or 4 still get a different colour for each
// neighbour.
Color Bright(int n)
{
    const Color colors[] = {red, yellow, leaf, pink, orange};
    return colors[n % 5];
}

} // namespace

// The number is ignored, but has to be accepted to match Ware.
void Loaf(Wall& wall, const Vec2& foot, int)
{
    wall.Arch(Lerp(orange, wood, 0.45f), foot, {1.25f, 0.8f}, onGlass);
    for (float x : {-0.3f, 0.15f})
        wall.Stroke(cream, foot + Vec2(x, 0.35f), foot + Vec2(x + 0.18f, 0.6f), 0.1f, onTop);
}

void Books(Wall& wall, const Vec2& foot, int n)
{
    for (int book = 0; book < 3; ++book) {
        // The heights rotate along the row: 0.8, 0.95, 1.1 for n = 0 and 0.95, 1.1, 0.8 for n = 1.
        // Centring the pane at half its height stands the book on foot.
        const float height = 0.8f + 0.15f * float((book + n) % 3);
        wall.Pane(Bright(n + book), foot + Vec2(0.33f * float(book - 1), height * 0.5f), {0.29f, height}, onGlass);
    }
    // The band is exactly as wide as the three books, 2 * 0.33 + 0.29, and lies below the top of
    // the shortest.
    wall.Pane(white, foot + Vec2(0, 0.6f), {0.95f, 0.08f}, onTop);
}

void IceCream(Wall& wall, const Vec2& foot, int n)
{
    wall.Shape(sand, {foot, foot + Vec2(-0.3f, 0.8f), foot + Vec2(0.3f, 0.8f)}, onGlass);
    // The scoop dips to 0.61, below the cone's rim at 0.8, so it needs the higher layer.
    wall.Disc(Bright(n + 3), foot + Vec2(0, 0.98f), 0.37f, onTop, 8);
}

void Fruit(Wall& wall, const Vec2& foot, int n)
{
    wall.Disc(Bright(n * 4), foot + Vec2(0, 0.42f), 0.46f, onGlass, 8);
    wall.Shape(leaf, {foot + Vec2(0, 0.78f), foot + Vec2(0.1f, 1.12f), foot + Vec2(0.42f, 1.1f)}, onTop);
}

void Toy(Wall& wall, const Vec2& foot, int n)
{
    // Odd numbers are stars and even ones little houses, so a row of three shows house, star,
    // house.
    if (n % 2) {
        wall.Star(yellow, foot + Vec2(0, 0.55f), 0.65f, onGlass);
        return;
    }
    wall.Pane(Bright(n), foot + Vec2(0, 0.35f), {0.9f, 0.7f}, onGlass);
    wall.Shape(orange, {foot + Vec2(-0.55f, 0.7f), foot + Vec2(0, 1.25f), foot + Vec2(0.55f, 0.7f)}, onGlass);
}

void Cup(Wall& wall, const Vec2& foot, int n)
{
    const Color china = n % 2 ? white : red;
    wall.Shape(china,
               {foot + Vec2(-0.25f, 0), foot + Vec2(-0.45f, 0.7f), foot + Vec2(0.45f, 0.7f), foot + Vec2(0.25f, 0)},
               onGlass);
    // The handle overlaps the cup on the same layer, which does not show because both have one
    // colour.
    wall.Disc(china, foot + Vec2(0.45f, 0.4f), 0.22f, onGlass, 6)
        .Stroke(white, foot + Vec2(0, 0.85f), foot + Vec2(0.12f, 1.2f), 0.08f, onGlass);
}

void Pizza(Wall& wall, const Vec2& foot, int)
{
    wall.Shape(yellow, {foot, foot + Vec2(-0.5f, 1.1f), foot + Vec2(0.5f, 1.1f)}, onGlass);
    wall.Pane(wood, foot + Vec2(0, 1.18f), {1.1f, 0.16f}, onGlass);
    for (const Vec2& topping : {Vec2(-0.15f, 0.85f), Vec2(0.05f, 0.5f)})
        wall.Disc(red, foot + topping, 0.13f, onTop, 5);
}

void Fish(Wall& wall, const Vec2& foot, int n)
{
    // Odd fish swim 0.4 higher. Body, tail and eye all hang from this point.
    const Vec2 middle = foot + Vec2(0, 0.5f + 0.4f * float(n % 2));
    wall.Shape(
        orange,
        {middle + Vec2(-0.4f, 0), middle + Vec2(0.2f, 0.34f), middle + Vec2(0.65f, 0), middle + Vec2(0.2f, -0.34f)},
        onGlass);
    wall.Shape(orange, {middle + Vec2(-0.25f, 0), middle + Vec2(-0.65f, 0.3f), middle + Vec2(-0.65f, -0.3f)}, onGlass);
    wall.Pane(ink, middle + Vec2(0.34f, 0.05f), Vec2(0.09f), onTop);
}

void Flower(Wall& wall, const Vec2& foot, int n)
{
    wall.Pane(leaf, foot + Vec2(0, 0.3f), {0.1f, 0.6f}, onGlass)
        .Disc(Bright(n * 3), foot + Vec2(0, 0.94f), 0.42f, onTop, 5);
    // The petals already use onTop, so the centre goes one layer higher.
    wall.Disc(white, foot + Vec2(0, 0.94f), 0.16f, onTop + 1, 5);
}

void Doughnut(Wall& wall, const Vec2& foot, int n)
{
    wall.Disc(n % 2 ? wood : pink, foot + Vec2(0, 0.52f), 0.55f, onGlass, 8)
        .Disc(glass, foot + Vec2(0, 0.52f), 0.2f, onTop, 6);
}

void Hat(Wall& wall, const Vec2& foot, int n)
{
    wall.Pane(ink, foot + Vec2(0, 0.07f), {1.2f, 0.14f}, onGlass)
        .Pane(ink, foot + Vec2(0, 0.5f), {0.7f, 0.9f}, onGlass);
    wall.Pane(Bright(n), foot + Vec2(0, 0.26f), {0.7f, 0.2f}, onTop);
}

void Note(Wall& wall, const Vec2& foot, int n)
{
    // Odd notes sit 0.2 higher, and the stem and flag follow the head.
    const Vec2 head = foot + Vec2(-0.15f, 0.3f + 0.2f * float(n % 2));
    wall.Disc(ink, head, 0.28f, onGlass, 6).Pane(ink, head + Vec2(0.2f, 0.45f), {0.1f, 0.9f}, onGlass);
    wall.Stroke(ink, head + Vec2(0.22f, 0.85f), head + Vec2(0.55f, 0.62f), 0.13f, onGlass);
}

} // namespace vorrel::models::wares

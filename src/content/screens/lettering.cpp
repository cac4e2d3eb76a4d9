/*
 * Draws the game's logo and the level letters from pen strokes instead of a font. Strokes gives
 * the paths of one capital, and StrokeAll paints them at an offset with a chosen width, so
 * outlines come from painting the same paths wider and darker first. The public functions paint
 * once, at their first call, and hand out the shared textures after that.
 */
#include "content/screens/lettering.h"

#include "content/models/palette.h"
#include "engine/ui/painter.h"

#include <map>

namespace vorrel::ui {
namespace {

/// The pen strokes of a capital in a box 60 wide and 80 high.
std::vector<Path> Strokes(char letter)
{
    // A straight run out from the stem, two curves that meet at the far right, and a straight run
    // back. With (0, 39, 54) the curves start at x 28 and meet at {54, 19.5}.
    const auto bowl = [](float top, float bottom, float right) {
        return Path{{4, top}, {right - 26, top}}
            .CurveTo({right, top}, {right, (top + bottom) / 2})
            .CurveTo({right, bottom}, {right - 26, bottom})
            .LineTo({4, bottom});
    };
    const Path stem{{4, 0}, {4, 80}};
    switch (letter) {
    case 'A':
        return {{{-2, 80}, {30, 0}, {62, 80}}, {{10, 57}, {50, 57}}};
    case 'B':
        return {stem, bowl(0, 39, 54), bowl(39, 80, 59)};
    case 'C':
        // A sweep of 260 degrees, which leaves 100 open for the mouth.
        return {Path::Arc({36, 40}, 41, 40, -220)};
    case 'D':
        return {stem, Path{{4, 0}, {22, 0}}.CurveTo({62, 0}, {62, 40}).CurveTo({62, 80}, {22, 80}).LineTo({4, 80})};
    case 'E':
        return {{{54, 0}, {6, 0}, {6, 80}, {54, 80}}, {{6, 40}, {44, 40}}};
    case 'L':
        return {{{4, 0}, {4, 80}, {52, 80}}};
    case 'O':
        return {Path::Ellipse({28, 40}, {33, 41})};
    case 'R':
        return {stem, bowl(0, 46, 56), {{32, 46}, {56, 80}}};
    case 'S':
        return {Path{{54, 8}}
                    .CurveTo({44, -1}, {29, -1})
                    .CurveTo({5, 0}, {5, 19})
                    .CurveTo({5, 34}, {30, 39})
                    .CurveTo({56, 44}, {56, 61})
                    .CurveTo({56, 81}, {30, 81})
                    .CurveTo({14, 81}, {3, 71})};
    default:
        // This is the V of the logo. A letter without a case of its own comes out as a V too.
        return {{{-2, 0}, {28, 80}, {58, 0}}};
    }
}

void StrokeAll(Painter& painter, const std::vector<Path>& strokes, const Vec2& offset, float width, const Color& color)
{
    for (const Path& stroke : strokes)
        painter.Stroke(stroke.Moved(offset), width, color);
}

std::vector<Path> Antlers()
{
    std::vector<Path> antlers{Path{{-2, 0}}.CurveTo({-22, -20}, {-18, -56}),
                              Path{{-12, -14}}.CurveTo({-34, -16}, {-40, -34}),
                              Path{{-16, -26}}.CurveTo({2, -30}, {6, -46})};
    // The loop runs over a copy, because push_back may move the vector's contents. Mirroring at x
    // 28 takes the V's left tip at -2 to its right tip at 58, so both antlers grow from the tips.
    for (const Path& left : std::vector(antlers))
        antlers.push_back(left.Mirrored(28));
    return antlers;
}

TexturePtr PaintLogo()
{
    constexpr std::string_view name = "VORREL";
    constexpr float letterSpacing = 88.0f;
    Painter painter({600, 200}, 1.8f);
    const auto paint = [&](const Vec2& origin, float edge, const Color& antlerColor, const Color& letterColor) {
        StrokeAll(painter, Antlers(), origin, 11 + edge, antlerColor);
        for (std::size_t i = 0; i < name.size(); ++i)
            StrokeAll(painter, Strokes(name[i]), origin + Vec2(letterSpacing * float(i), 0), 21 + edge, letterColor);
    };
    // Two dark passes, 7 apart in height and 8 wider on each side, make an outline that is thicker
    // below; the coloured pass must come last. The final L ends near 581 of the 600 units.
    paint({70, 85}, 16, palette::panel, palette::panel);
    paint({70, 78}, 16, palette::panel, palette::panel);
    paint({70, 78}, 0, palette::accent, palette::white);
    return painter.Finish();
}

TexturePtr PaintLetter(char letter)
{
    // This centres the 60 by 80 box in the square of 120. Strokes of 33 under 24 leave a dark edge
    // of 4.5.
    constexpr Vec2 origin{30, 20};
    Painter painter(Vec2(120), 1.4f);
    StrokeAll(painter, Strokes(letter), origin, 33, palette::panel.Shaded(0.6f));
    StrokeAll(painter, Strokes(letter), origin, 24, Color::White());
    return painter.Finish();
}

} // namespace

TexturePtr Logo()
{
    static const TexturePtr logo = PaintLogo();
    return logo;
}

TexturePtr LevelLetter(char letter)
{
    // The first call paints all six letters. Any other letter makes at() throw std::out_of_range,
    // even one that Strokes can draw.
    static const auto letters = [] {
        std::map<char, TexturePtr> painted;
        for (const char each : std::string_view("EDCBAS"))
            painted[each] = PaintLetter(each);
        return painted;
    }();
    return letters.at(letter);
}

} // namespace vorrel::ui

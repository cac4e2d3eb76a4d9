/*
 * Draws the interface's icons in code and keeps each finished texture for the rest of the run. A
 * public function passes its own painting lambda to Icon, which paints at the first call and
 * returns the same texture afterwards. Shapes are laid down from back to front on a square of 64
 * units, with y growing downwards, so the order of the calls decides what covers what.
 */
#include "content/screens/icons.h"

#include "content/models/palette.h"
#include "engine/ui/painter.h"

namespace vorrel::icons {
namespace {

constexpr Vec2 middle{32, 32};
constexpr Color white = Color::White();
constexpr float quarterTurns[]{0, 90, 180, 270};

/// Paints on 64 by 64 units, once for each lambda that it is given.
template <class Paint>
TexturePtr Icon(Paint paint, float pixelsPerUnit = 1.25f)
{
    // Each lambda expression has a type of its own, so each gets its own instantiation of Icon and
    // its own static. The lambda and the resolution count at the first call alone: a lambda that
    // captured changing values would still give the first picture.
    static const TexturePtr icon = [&] {
        // Twice the middle is the full 64 by 64. At 1.25 pixels per unit that gives 80 pixels a
        // side.
        Painter painter(2.0f * middle, pixelsPerUnit);
        paint(painter);
        return painter.Finish();
    }();
    return icon;
}

/// A line that shows against any background.
void EdgedStroke(Painter& p, const Path& line, float width, const Color& color)
{
    // The dark line goes down first and is 3.5 wider, so 1.75 of it shows on either side of the
    // coloured one.
    p.Stroke(line, width + 3.5f, palette::panel).Stroke(line, width, color);
}

} // namespace

TexturePtr Tick()
{
    return Icon([](Painter& p) { p.Stroke({{13, 34}, {26, 47}, {51, 18}}, 10, white); });
}

TexturePtr Plus()
{
    return Icon([](Painter& p) { p.Stroke({{12, 32}, {52, 32}}, 11, white).Stroke({{32, 12}, {32, 52}}, 11, white); });
}

TexturePtr Minus()
{
    return Icon([](Painter& p) { p.Stroke({{12, 32}, {52, 32}}, 11, white); });
}

TexturePtr ChevronDown()
{
    return Icon([](Painter& p) { p.Stroke({{12, 22}, {32, 44}, {52, 22}}, 10, white); });
}

TexturePtr Heart()
{
    return Icon([](Painter& p) {
        // CurveTo takes a control point and then an end point. The right half repeats the left
        // with x taken from 64, as in 5 and 59 or 19 and 45, so a change on one side needs its
        // mirror on the other.
        Path heart{{32, 57}};
        heart.CurveTo({3, 38}, {5, 22}).CurveTo({7, 9}, {19, 9}).CurveTo({28, 9}, {32, 18});
        heart.CurveTo({36, 9}, {45, 9}).CurveTo({57, 9}, {59, 22}).CurveTo({61, 38}, {32, 57});
        p.Fill(heart, palette::red).Stroke(Path{{13, 25}}.CurveTo({13, 17}, {20, 17}), 4, palette::pink);
    });
}

TexturePtr Clock()
{
    return Icon([](Painter& p) {
        p.FillEdged(Path::Circle(middle, 22), palette::white, 5, palette::teal);
        p.Stroke({{32, 18}, middle, {42, 38}}, 5, palette::panel);
    });
}

TexturePtr PoliceCap()
{
    return Icon([](Painter& p) {
        p.Fill(Path::Ellipse({32, 45}, {22, 11}), palette::steel);
        // The control point at -4 lies outside the square but the curve does not: its top is
        // halfway between 24 and -4, at 10.
        p.Fill(Path{{11, 40}, {2, 24}}.CurveTo({32, -4}, {62, 24}).LineTo({53, 40}), palette::blue);
        p.Fill(Path::Box({10, 36}, {54, 45}, 2), palette::white).Fill(Path::Star({32, 24}, 11, 5, 5), palette::yellow);
    });
}

TexturePtr Coin()
{
    return Icon([](Painter& p) {
        p.FillEdged(Path::Circle(middle, 21), palette::yellow, 6, palette::orange);
        p.Fill(Path::Star({32, 33}, 15, 7, 5), palette::orange);
    });
}

TexturePtr Warning()
{
    return Icon([](Painter& p) {
        p.FillEdged({{32, 11}, {56, 52}, {8, 52}}, palette::accent, 5, palette::accent);
        p.Stroke({{32, 23}, {32, 37}}, 7, palette::panel).Fill(Path::Circle({32, 48}, 4), palette::panel);
    });
}

TexturePtr Magnifier()
{
    return Icon([](Painter& p) {
        p.Stroke(Path::Circle({27, 27}, 18), 7, white).Stroke({{41, 41}, {55, 55}}, 10, white);
    });
}

TexturePtr Star()
{
    return Icon([](Painter& p) { p.FillEdged(Path::Star({32, 34}, 26, 12, 5), palette::yellow, 3, palette::yellow); });
}

TexturePtr Flame()
{
    return Icon([](Painter& p) {
        Path outer{{32, 60}};
        outer.CurveTo({10, 58}, {10, 38}).CurveTo({12, 24}, {24, 16}).CurveTo({24, 26}, {30, 30});
        outer.CurveTo({30, 14}, {40, 4}).CurveTo({42, 20}, {52, 30}).CurveTo({58, 46}, {32, 60});
        // The inner flame is painted last, over the orange, and starts 4 higher so that some
        // orange stays below it.
        Path inner{{32, 56}};
        inner.CurveTo({21, 54}, {22, 44}).CurveTo({24, 36}, {31, 32}).CurveTo({32, 40}, {38, 42});
        inner.CurveTo({44, 48}, {32, 56});
        p.FillEdged(outer, palette::orange, 4, palette::white).Fill(inner, palette::yellow);
    });
}

TexturePtr MapMarker()
{
    const auto paint = [](Painter& p) {
        // The first point is repeated to close the outline, since the wide dark stroke goes around
        // it as well.
        const Path arrow{{32, 11}, {50, 53}, {32, 43}, {14, 53}, {32, 11}};
        p.Stroke(arrow, 19, palette::panel).FillEdged(arrow, palette::accent, 4.5f, palette::white);
    };
    // 64 units at 0.75 give 48 pixels a side, fewer than the other icons have.
    return Icon(paint, 0.75f);
}

TexturePtr TargetOn()
{
    return Icon([](Painter& p) {
        EdgedStroke(p, Path::Circle(middle, 18), 7, palette::accent);
        // The wedge is drawn at the top and turned to the four diagonals. Its tip is 14 from the
        // middle, just inside the ring's inner edge at 14.5, so the wedges cut right across the
        // ring.
        for (const float angle : quarterTurns)
            p.FillEdged(Path{{26, 3}, {38, 3}, {32, 18}}.Turned(middle, angle + 45), palette::white, 1.8f,
                        palette::panel);
        p.FillEdged(Path::Circle(middle, 3.5f), palette::accent, 1.8f, palette::panel);
    });
}

TexturePtr TargetOff()
{
    return Icon([](Painter& p) {
        const auto faint = [&](const Path& line, float width) {
            p.Stroke(line, width + 4, palette::panel.WithAlpha(0.7f)).Stroke(line, width, white);
        };
        // Each arc is 42 degrees long around a diagonal: 24 to 66, then 114 to 156, which leaves
        // gaps of 48.
        for (const float angle : quarterTurns)
            faint(Path::Arc(middle, 17, angle + 24, angle + 66), 3);
        // A line of no length: its width alone shows, as a dot.
        faint({middle, middle}, 4);
    });
}

TexturePtr AimDot()
{
    return Icon([](Painter& p) { p.FillEdged(Path::Circle(middle, 7), palette::white, 3.0f, palette::panel); });
}

TexturePtr Sight()
{
    return Icon([](Painter& p) {
        // One corner bracket, drawn at the top left and turned into the other three corners.
        for (const float angle : quarterTurns)
            EdgedStroke(p, Path{{6, 20}, {6, 6}, {20, 6}}.Turned(middle, angle), 4, white);
        EdgedStroke(p, {middle, middle}, 5, white);
    });
}

TexturePtr Ring()
{
    return Icon([](Painter& p) { EdgedStroke(p, Path::Circle(middle, 26), 6, white); });
}

TexturePtr PadTopButton()
{
    return Icon([](Painter& p) {
        // The circle is drawn at the top, so angle 0 is the lit one. Neighbours are about 27 apart
        // and 22 wide, so they do not touch.
        for (const float angle : quarterTurns)
            p.Fill(Path::Circle({32, 13}, 11).Turned(middle, angle), angle == 0 ? palette::accent : palette::slate);
    });
}

} // namespace vorrel::icons

/*
 * Paints the pictures of the touch controls in code, on a square of 64 by 64 units. Button draws a
 * disc and has Draw put the sign over it, while StickRing and StickKnob paint one fixed picture
 * each. Each picture is painted when it is first asked for and then kept, so later calls hand out
 * the same texture.
 */
#include "content/screens/touch_icons.h"

#include "content/models/palette.h"
#include "engine/ui/painter.h"

#include <map>

namespace vorrel::touch_icons {
namespace {

// The canvas is made twice this size, so its sides are 64 units long and signs must keep within
// the disc around this point. Here y grows downwards, unlike in the screens' layout: the tip of
// the Up arrow is at y 18 and its base at y 40.
constexpr Vec2 middle{32, 32};
// At this scale the 64 units become 192 pixels.
constexpr float pixelsPerUnit = 3.0f; ///< Sharp on the largest phone screens.
constexpr float line = 5.0f;
const Color sign = palette::white;

// Adds only the sign, so the disc must already be on the painter. Later shapes cover earlier ones,
// which makes the order within a case matter. There is no default case: a new Sign needs one of
// its own here, or its button stays a bare disc.
void Draw(Painter& p, Sign kind)
{
    switch (kind) {
    case Sign::Jump:
        p.Stroke({{20, 34}, {32, 20}, {44, 34}}, line, sign).Stroke({{32, 21}, {32, 44}}, line, sign);
        p.Stroke({{18, 48}, {46, 48}}, line, sign);
        break;
    // Two chevrons 12 units apart, without the ground line that marks Jump.
    case Sign::GetUp:
        p.Stroke({{20, 30}, {32, 18}, {44, 30}}, line, sign).Stroke({{20, 42}, {32, 30}, {44, 42}}, line, sign);
        break;
    case Sign::Attack:
        p.Fill(Path::Star(middle, 19, 8, 7), sign);
        break;
    // Both signs share the same strokes, and NeckBread then lays a loaf over the lower end of the
    // neck.
    case Sign::Neck:
    case Sign::NeckBread:
        p.Stroke({{18, 46}, {42, 22}}, line, sign).Stroke({{42, 22}, {40, 12}}, line - 1, sign);
        p.Stroke({{42, 22}, {52, 20}}, line - 1, sign).Stroke({{40, 16}, {46, 12}}, line - 2, sign);
        if (kind == Sign::NeckBread)
            p.Fill(Path::Ellipse({22, 46}, {9, 6}), palette::sand);
        break;
    case Sign::Dash:
        p.Fill(Path::Circle({36, 15}, 5), sign);
        p.Stroke({{34, 22}, {29, 36}, {38, 44}, {36, 52}}, line, sign).Stroke({{29, 36}, {22, 50}}, line, sign);
        p.Stroke({{20, 28}, {33, 24}, {42, 32}}, line - 1, sign);
        break;
    case Sign::DashRobo:
        p.Stroke(Path::Box({20, 22}, {44, 44}, 4), line, sign).Stroke({{32, 22}, {32, 12}}, line - 1, sign);
        p.Fill(Path::Circle({27, 32}, 3), sign).Fill(Path::Circle({37, 32}, 3), sign);
        break;
    case Sign::Grab:
        p.Fill(Path::Box({21, 30}, {43, 50}, 6), sign);
        // The fingers run from y 17 down to y 32, past the top of the palm at y 30, so that no gap
        // shows between them.
        for (float x : {23.0f, 29.0f, 35.0f, 41.0f})
            p.Stroke({{x, 32}, {x, 17}}, 4.5f, sign);
        p.Stroke({{22, 40}, {14, 30}}, 4.5f, sign);
        break;
    case Sign::Ride:
        p.Fill(Path::Box({12, 30}, {52, 42}, 4), sign).Fill(Path::Box({20, 22}, {44, 32}, 4), sign);
        // The wheels come last because they are dark and must show on top of the white body.
        p.Fill(Path::Circle({21, 44}, 5), palette::ink).Fill(Path::Circle({43, 44}, 5), palette::ink);
        break;
    case Sign::Gun:
        p.Fill(Path::Box({12, 24}, {50, 32}, 2), sign).Fill(Path::Box({16, 30}, {25, 46}, 2), sign);
        p.Stroke({{27, 32}, {29, 38}, {24, 38}}, 2.5f, sign);
        break;
    // A doorway with its knob, and an arrow leading out to the right.
    case Sign::Go:
        p.Stroke(Path::Box({16, 14}, {36, 50}, 2), line, sign).Fill(Path::Circle({31, 33}, 2.5f), sign);
        p.Stroke({{40, 32}, {52, 32}}, line, sign).Stroke({{46, 26}, {52, 32}, {46, 38}}, line, sign);
        break;
    case Sign::Bread:
        p.Fill(Path::Ellipse(middle, {20, 13}), palette::sand);
        for (float x : {24.0f, 32.0f, 40.0f})
            p.Stroke({{x - 3, 26}, {x + 3, 36}}, 3, palette::wood);
        break;
    case Sign::Treasure:
        p.Fill(Path::Box({14, 26}, {50, 48}, 3), palette::wood).Fill(Path::Box({14, 18}, {50, 28}, 5), palette::orange);
        p.Fill(Path::Box({29, 26}, {35, 34}, 1), palette::yellow);
        break;
    case Sign::Key:
        p.Stroke(Path::Circle({22, 32}, 8), line, palette::yellow).Stroke({{30, 32}, {52, 32}}, line, palette::yellow);
        p.Stroke({{44, 32}, {44, 40}}, line, palette::yellow).Stroke({{50, 32}, {50, 38}}, line, palette::yellow);
        break;
    case Sign::Left:
        p.Fill({{40, 16}, {40, 48}, {18, 32}}, sign);
        break;
    case Sign::Up:
        p.Fill({{16, 40}, {48, 40}, {32, 18}}, sign);
        break;
    case Sign::Right:
        p.Fill({{24, 16}, {24, 48}, {46, 32}}, sign);
        break;
    case Sign::Pause:
        p.Fill(Path::Box({21, 18}, {28, 46}, 2), sign).Fill(Path::Box({36, 18}, {43, 46}, 2), sign);
        break;
    }
}

} // namespace

TexturePtr Button(Sign kind, bool isPressed)
{
    // Pressed and released pictures are separate entries. The lookup adds a null entry for a new
    // pair, and the reference to it is what the finished texture is stored through, so a pair is
    // painted once.
    static std::map<std::pair<Sign, bool>, TexturePtr> made;
    TexturePtr& texture = made[{kind, isPressed}];
    if (!texture) {
        Painter painter(2.0f * middle, pixelsPerUnit);
        // The radius of 28 leaves 4 units to the border of the canvas, enough for the edge line of
        // 2.5.
        painter.FillEdged(Path::Circle(middle, 28), isPressed ? palette::accent : palette::panel.WithAlpha(0.6f), 2.5f,
                          palette::white.WithAlpha(0.8f));
        Draw(painter, kind);
        texture = painter.Finish();
    }
    return texture;
}

TexturePtr StickRing()
{
    static const TexturePtr ring = [] {
        Painter painter(2.0f * middle, pixelsPerUnit);
        painter.FillEdged(Path::Circle(middle, 29), palette::panel.WithAlpha(0.35f), 2.0f,
                          palette::white.WithAlpha(0.7f));
        // One small triangle at the top, pointing outwards from y 11 to y 6, is turned about the
        // middle to mark all four directions.
        for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
            painter.Fill(Path({{32, 6}, {28, 11}, {36, 11}}).Turned(middle, angle), palette::white.WithAlpha(0.7f));
        return painter.Finish();
    }();
    return ring;
}

TexturePtr StickKnob()
{
    static const TexturePtr knob = [] {
        Painter painter(2.0f * middle, pixelsPerUnit);
        // Nearly opaque and light, so the knob stands out against the faint dark ring.
        painter.FillEdged(Path::Circle(middle, 27), palette::white.WithAlpha(0.85f), 2.0f, palette::panel);
        return painter.Finish();
    }();
    return knob;
}

} // namespace vorrel::touch_icons

/*
 * Paints a deer in three textures, body, neck and head, and puts them together so that the neck
 * can grow. AddDrawnDeer lays the full-length neck from the shoulder along `reach` and sets the
 * head at its far end. GrowingNeck then animates from a short neck to that pose. The textures are
 * painted once and shared between deer; the controller is made anew for each, as it depends on
 * `reach`. Painted coordinates run downwards from the top, while places run upwards from the
 * bottom.
 */
#include "content/screens/drawn_deer.h"

#include "content/screens/style.h"
#include "engine/ui/painter.h"

namespace vorrel::ui {
namespace {

constexpr Vec2 bodySize{200, 200};
constexpr Vec2 headSize{160, 160};
// On the painted body, where y runs down, this is the point {140, 78}.
constexpr Vec2 shoulder{140, 122}; ///< From the body's bottom left.
// The head's pivot, so the head is placed by the point where it meets the neck. It lies 67 units
// from the left and 40 from the bottom of the 160 unit picture.
constexpr Vec2 nape{0.42f, 0.25f}; ///< As parts of the head's size.
constexpr float neckWidth = 36.0f;
constexpr float shortestNeck = 70.0f;
constexpr float sharpness = 1.6f;
constexpr Color farCoat = palette::deerCoat.Shaded(0.78f);

// A thin shin from knee to hoof, then a thigh that narrows from 26 units at the hip to 4 at the
// knee, then a hoof whose toe points right, the way the deer faces.
void PaintLeg(Painter& painter, const Vec2& hip, const Vec2& knee, float hoofX, const Color& color)
{
    painter.Stroke({knee, {hoofX, 188}}, 10, color);
    painter.FillEdged({hip - Vec2(13, 0), hip + Vec2(13, 0), knee + Vec2(2, 0), knee - Vec2(2, 0)}, color, 4, color);
    painter.FillEdged({{hoofX - 4, 188}, {hoofX + 4, 188}, {hoofX + 8, 197}, {hoofX - 4, 197}}, palette::hoof, 2,
                      palette::hoof);
}

TexturePtr PaintBody()
{
    Painter painter(bodySize, sharpness);
    // The far legs come before the trunk, which hides their tops, and in a darker coat. The near
    // legs are painted over the trunk.
    PaintLeg(painter, {64, 104}, {54, 150}, 64, farCoat);
    PaintLeg(painter, {138, 104}, {148, 150}, 152, farCoat);
    painter.Fill(Path{{38, 82}}.CurveTo({10, 80}, {12, 48}).CurveTo({38, 52}, {44, 72}), palette::deerBelly);

    // Each CurveTo takes a control point and an end point. The last one ends at the starting point
    // {28, 92}, which closes the outline.
    Path trunk{{28, 92}};
    trunk.CurveTo({28, 62}, {62, 63}).CurveTo({100, 68}, {136, 58}).CurveTo({166, 60}, {164, 92});
    trunk.CurveTo({160, 126}, {120, 126}).CurveTo({90, 126}, {62, 119}).CurveTo({28, 118}, {28, 92});
    painter.Fill(trunk, palette::deerCoat);
    painter.Fill(Path{{60, 119}}.CurveTo({92, 100}, {126, 126}).CurveTo({90, 128}, {60, 119}), palette::deerBelly);
    PaintLeg(painter, {47, 98}, {32, 150}, 36, palette::deerCoat);
    PaintLeg(painter, {128, 104}, {127, 152}, 126, palette::deerCoat);
    for (const Vec2& spot : {Vec2(54, 78), {72, 75}, {90, 79}, {108, 75}, {64, 90}, {82, 91}, {101, 89}})
        painter.Fill(Path::Ellipse(spot, {4, 3}), palette::deerBelly);
    return painter.Finish();
}

void PaintAntler(Painter& painter, const Vec2& offset, const Color& color)
{
    for (const Path& tine : {Path{{70, 102}}.CurveTo({44, 70}, {52, 22}), Path{{60, 84}}.CurveTo({78, 78}, {82, 62}),
                             Path{{52, 60}}.CurveTo({68, 52}, {72, 36}), Path{{54, 68}}.CurveTo({36, 62}, {30, 46})})
        painter.Stroke(tine.Moved(offset), 7, color);
}

TexturePtr PaintHead()
{
    Painter painter(headSize, sharpness);
    // The far antler is the same shape moved 20 right and 2 down, darker and painted first. The
    // skull comes later and covers the roots of both.
    PaintAntler(painter, {20, 2}, palette::antler.Shaded(0.82f));
    PaintAntler(painter, {}, palette::antler);
    painter.Fill(Path{{58, 112}}.CurveTo({26, 114}, {18, 84}).CurveTo({52, 80}, {62, 104}), farCoat);
    painter.Fill(Path{{52, 106}}.CurveTo({34, 105}, {27, 90}).CurveTo({46, 90}, {52, 106}), palette::pink);

    Path skull{{44, 120}};
    skull.CurveTo({46, 94}, {74, 95}).CurveTo({92, 96}, {104, 108}).LineTo({128, 118}).CurveTo({136, 132}, {122, 139});
    skull.CurveTo({96, 146}, {72, 145}).CurveTo({44, 144}, {44, 120});
    painter.Fill(skull, palette::deerCoat);
    painter.Fill(Path{{72, 145}}.CurveTo({96, 126}, {130, 130}).CurveTo({128, 146}, {72, 145}), palette::deerBelly);
    painter.Fill(Path::Ellipse({128, 122}, {7, 6}), palette::hoof);
    painter.Fill(Path::Circle({84, 114}, 6), palette::ink).Fill(Path::Circle({86, 112}, 2), palette::white);
    return painter.Finish();
}

// Only 2 units high, because each row is alike: the picture can be stretched to any length without
// distortion.
TexturePtr PaintNeck()
{
    // Wider than the neck, so that its slanting edges are smooth.
    Painter painter({neckWidth + 4, 2}, sharpness);
    painter.Fill(Path::Box({2, 0}, {neckWidth + 2, 2}), palette::deerCoat);
    // A light strip 9 units wide along the right edge, which is the throat, as the deer faces
    // right.
    return painter.Fill(Path::Box({neckWidth - 7, 0}, {neckWidth + 2, 2}), palette::deerBelly).Finish();
}

ControllerPtr GrowingNeck(const Vec2& reach)
{
    // The part of the full length at which the neck starts. `reach` must not be zero, and if it is
    // shorter than 70 the neck starts too long and shrinks.
    const float startScale = shortestNeck / Length(reach);
    // The targets are found by name, so "Neck" and "Head" must match the names given in
    // AddDrawnDeer.
    AnimationTrack neck{.target = "Neck", .scale = {{{0, {1, startScale, 1}}, {1, Vec3(1)}}}};
    AnimationTrack head{.target = "Head"};
    // The head uses the same fraction and key times as the neck's scale, which keeps it on the
    // neck's end. With a reach of {60, 80} the length is 100 and the scale starts at 0.7, so the
    // head goes from {182, 178} to {200, 202}.
    head.position.keys = {{0, {shoulder + reach * startScale, 0}}, {1, {shoulder + reach, 0}}};
    return MakeController({{"Deer Image Neck Long", Share({.tracks = {neck, head}})}});
}

} // namespace

Animator& AddDrawnDeer(SceneObject& parent, const Vec2& anchor, const Vec2& hoovesAt, const Vec2& reach)
{
    static const TexturePtr body = PaintBody();
    static const TexturePtr neck = PaintNeck();
    static const TexturePtr head = PaintHead();
    constexpr Vec2 corner = anchor::bottomLeft;

    // The pivot is the middle of the bottom edge, so `hoovesAt` is where the deer stands.
    SceneObject& deer = AddBox(parent, "Deer", {anchor, anchor, anchor::bottom, hoovesAt, bodySize});
    // Added first, so the body covers its base and the head its top. The bottom pivot keeps the
    // base on the shoulder while the neck turns and scales. The angle is measured from straight up
    // and negated, as positive angles turn anticlockwise: {60, 80} gives about -37 degrees.
    AddImage(deer, "Neck", {corner, corner, anchor::bottom, shoulder, {neckWidth + 4, Length(reach)}}, neck)
        .Object()
        .SetLocalEulerAngles({0, 0, -Degrees(std::atan2(reach.x, reach.y))});
    AddImage(deer, "Body", Filling(), body);
    AddImage(deer, "Head", {corner, corner, nape, shoulder + reach, headSize}, head);

    auto& animator = deer.Add<Animator>();
    animator.controller = GrowingNeck(reach);
    return animator;
}

} // namespace vorrel::ui

/*
 * Builds the picture of a game button in the form that suits the player's device. AddButtonGlyph
 * looks the button's name up in one table, then on a phone adds a single touch picture and stops.
 * Elsewhere it builds a keyboard glyph and two pad glyphs in the same box and hands them to a
 * ControllerGlyphSwitch. Mouse and pad signs are painted on first use and kept in static maps, so
 * later glyphs share the textures.
 */
#include "content/screens/button_glyphs.h"

#include "content/screens/style.h"
#include "content/screens/touch_icons.h"
#include "engine/ui/painter.h"
#include "game/core/controller_glyph_switch.h"
#include "game/core/save_key_utility.h"

#include <map>

namespace vorrel::ui {
namespace {

using touch_icons::Sign;

constexpr Color padGrey = palette::panel.Shaded(1.9f);

/// How one pad shows a button: a disc with a letter or a sign, or a pill with a short name.
struct PadMark {
    const char* label = "";
    Color color = padGrey;
    // The order matters: AddPadGlyph tests the range from Cross to StickUp to find the shapes with
    // a painted sign, and PadSign uses the number as its cache key.
    enum { Disc, Pill, Cross, Circle, Square, Triangle, Stick, StickUp } shape = Disc;
};

struct ButtonLooks {
    const char* key; ///< On the keyboard: a key, or "LMB"/"RMB" for the mouse.
    PadMark abxy;
    PadMark shapes;
    Sign touch;
};

// The table is built on the first call. Its keys are views of string literals, so they stay valid,
// and a string_view can be looked up without making a string.
const std::map<std::string_view, ButtonLooks, std::less<>>& Looks()
{
    static const std::map<std::string_view, ButtonLooks, std::less<>> looks{
        {"Move", {"W A S D", {"L", padGrey, PadMark::Stick}, {"L", padGrey, PadMark::Stick}, Sign::Dash}},
        {"Forward", {"W", {"", padGrey, PadMark::StickUp}, {"", padGrey, PadMark::StickUp}, Sign::Dash}},
        {"Jump", {"Space", {"A", palette::leaf}, {"", palette::blue, PadMark::Cross}, Sign::Jump}},
        {"Attack", {"LMB", {"RT", padGrey, PadMark::Pill}, {"R2", padGrey, PadMark::Pill}, Sign::Attack}},
        {"Neck", {"RMB", {"LB", padGrey, PadMark::Pill}, {"L1", padGrey, PadMark::Pill}, Sign::Neck}},
        {"Neck Bread", {"RMB", {"LB", padGrey, PadMark::Pill}, {"L1", padGrey, PadMark::Pill}, Sign::NeckBread}},
        {"Human", {"Shift", {"LT", padGrey, PadMark::Pill}, {"L2", padGrey, PadMark::Pill}, Sign::Dash}},
        {"Mount", {"E", {"Y", palette::yellow}, {"", palette::teal, PadMark::Triangle}, Sign::Ride}},
        {"Menu", {"Esc", {"≡", padGrey, PadMark::Pill}, {"OPTIONS", padGrey, PadMark::Pill}, Sign::Pause}},
    };
    return looks;
}

// The map's entry starts as a null texture, which is what marks a picture not yet painted. The
// reference into the map lets Finish's result be stored and returned without a second lookup.
TexturePtr MouseButtonPicture(bool isRight)
{
    static std::map<bool, TexturePtr> made;
    TexturePtr& picture = made[isRight];
    if (!picture) {
        Painter p({40, 56}, 3.0f);
        p.FillEdged(Path::Box({4, 4}, {36, 52}, 15), palette::white, 2.5f, palette::panel);
        // Left edge of the half to colour. The right button starts at 20, the middle of the body,
        // so its fill runs from 21.5 to 34.5; the left one runs from 5.5 to 18.5.
        const float x = isRight ? 20.0f : 4.0f;
        p.Fill(Path::Box({x + 1.5f, 5.5f}, {x + 14.5f, 24}, 6), palette::accent);
        p.Stroke({{20, 6}, {20, 24}}, 2.5f, palette::panel).Stroke({{5, 24}, {35, 24}}, 2.5f, palette::panel);
        picture = p.Finish();
    }
    return picture;
}

// Cached by shape alone, so label and colour must not affect the painting. Signs are white and
// take their background from the disc beneath.
TexturePtr PadSign(PadMark mark)
{
    static std::map<int, TexturePtr> made;
    TexturePtr& picture = made[int(mark.shape)];
    if (!picture) {
        Painter p({64, 64}, 2.0f);
        const Vec2 middle{32, 32};
        switch (mark.shape) {
        case PadMark::Cross:
            p.Stroke({{20, 20}, {44, 44}}, 6, palette::white).Stroke({{44, 20}, {20, 44}}, 6, palette::white);
            break;
        case PadMark::Circle:
            p.Stroke(Path::Circle(middle, 13).Close(), 6, palette::white);
            break;
        case PadMark::Square:
            p.Stroke(Path::Box({20, 20}, {44, 44}, 1).Close(), 6, palette::white);
            break;
        case PadMark::Triangle:
            p.Stroke(Path({{32, 17}, {47, 43}, {17, 43}}).Close(), 6, palette::white);
            break;
        case PadMark::StickUp: // The stick's cap, pushed away from the player.
            p.Fill(Path({{32, 10}, {46, 28}, {18, 28}}).Close(), palette::white);
            p.Stroke({{32, 26}, {32, 50}}, 6, palette::white);
            break;
        // Disc, Pill and Stick would get a blank picture; AddPadGlyph gives those a text label
        // instead.
        default:
            break;
        }
        picture = p.Finish();
    }
    return picture;
}

Text& AddGlyphText(SceneObject& parent, const char* label, const Vec2& size)
{
    Text& text = AddText(parent, "Label", Filling(size * Vec2(0.08f, 0.1f)), size.y * 0.5f);
    text.text = label;
    text.color = palette::white;
    return text;
}

// Here `height` is a whole size: y is the key's height and x the most width it may take.
SceneObject& AddKeyGlyph(SceneObject& parent, const char* key, const Vec2& height)
{
    const std::string_view name(key);
    if (name == "LMB" || name == "RMB")
        return AddImage(parent, "Mouse", CentredAt(anchor::centre, {}, {height.y * 0.72f, height.y}),
                        MouseButtonPicture(name == "RMB"))
            .Object();
    // Grows with the name but is never narrower than a square, unless x is smaller still. At a
    // height of 40, "Space" gives 12 * 5 + 18 = 78, while "E" gives 30 and is raised to 40.
    const float width = std::min(height.x, std::max(height.y, height.y * 0.3f * float(name.size()) + height.y * 0.45f));
    SceneObject& cap =
        AddRounded(parent, "Key", CentredAt(anchor::centre, {}, {width, height.y}), 10, palette::white).Object();
    // Inset by 3 and moved up by 2, so the white cap shows as a thicker rim below, like the front
    // of a key.
    AddRounded(cap, "Top", Filling({3, 3}, {0, 2}), 8, raisedColor);
    AddGlyphText(cap, key, {width, height.y});
    return cap;
}

SceneObject& AddPadGlyph(SceneObject& parent, const PadMark& mark, const Vec2& height)
{
    const float side = height.y;
    const bool isPill = mark.shape == PadMark::Pill;
    // Only a pill uses this. "OPTIONS" comes to 0.34 * 7 + 0.5 = 2.88 sides; "RT" comes to 1.18
    // and is raised to 1.3.
    const float labelWidth = side * 0.34f * float(std::string_view(mark.label).size()) + side * 0.5f;
    const float width = isPill ? std::min(height.x, std::max(side * 1.3f, labelWidth)) : side;
    SceneObject& face =
        AddRounded(parent, "Button", CentredAt(anchor::centre, {}, {width, side}), side / 2.0f, mark.color).Object();
    // Added before the sign or letter, so that it lies beneath them.
    if (mark.shape == PadMark::Stick || mark.shape == PadMark::StickUp)
        AddRounded(face, "Rim", Filling(Vec2(side * 0.12f)), side * 0.38f, palette::panel.Shaded(1.2f));
    // Stick falls inside the range but is left out, because it carries the letter "L" rather than
    // a sign.
    if (mark.shape >= PadMark::Cross && mark.shape <= PadMark::StickUp && mark.shape != PadMark::Stick)
        AddImage(face, "Sign", Filling(), PadSign(mark));
    else
        AddGlyphText(face, mark.label, {width, side});
    return face;
}

} // namespace

SceneObject& AddButtonGlyph(SceneObject& parent, std::string_view button, const Place& place)
{
    // A name that is not in the table makes at() throw std::out_of_range, before anything is added
    // to the parent.
    const ButtonLooks& looks = Looks().at(button);
    SceneObject& root = AddBox(parent, std::string(button) + " Glyph", place);
    if (!SaveKeyUtility::IsNotPhone()) {
        // Both stick entries hold Sign::Dash in the table, but it is not drawn for them: the ring
        // takes its place.
        const bool isStick = button == "Move" || button == "Forward";
        const TexturePtr sign = isStick ? touch_icons::StickRing() : touch_icons::Button(looks.touch, false);
        AddImage(root, "Touch", CentredAt(anchor::centre, {}, Vec2(place.size.y)), sign);
        return root;
    }
    auto& glyphs = root.Add<ControllerGlyphSwitch>();
    // The braces evaluate from left to right, so the children are added in the order key, abxy,
    // shapes, which is also their order in the list.
    glyphs.glyphVariants = {AddKeyGlyph(root, looks.key, place.size), AddPadGlyph(root, looks.abxy, place.size),
                            AddPadGlyph(root, looks.shapes, place.size)};
    return root;
}

} // namespace vorrel::ui

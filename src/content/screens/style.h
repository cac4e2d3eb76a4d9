#pragma once

#include "content/models/palette.h"
#include "content/screens/place.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vorrel::ui {

/// The sort orders of the game's canvases, back to front.
enum class Depth { WorldMarks, Hud, Dialog, Popup, Fade, LoadCover, LoadScreen };

namespace type {
constexpr float small = 22.0f;
constexpr float body = 28.0f;
constexpr float large = 38.0f;
constexpr float heading = 60.0f;
} // namespace type

constexpr float screenMargin = 24.0f;
constexpr float panelRadius = 24.0f;
constexpr float pillRadius = 100.0f; ///< More than half of any bar's or button's height.

constexpr Color panelColor = palette::panel.WithAlpha(0.92f);
constexpr Color wellColor = palette::panel.Shaded(0.55f);   ///< Troughs and fields sunk into a panel.
constexpr Color raisedColor = palette::panel.Shaded(1.75f); ///< Things that stand on one.
constexpr Color quietTextColor = palette::steel;

/// Makes the object a canvas.
SceneObject& MakeCanvas(SceneObject& object, Depth depth);

/// An empty rectangle to put things in.
SceneObject& AddBox(SceneObject& parent, std::string name, const Place& place = Filling());

Image& AddImage(SceneObject& parent, std::string name, const Place& place, TexturePtr sprite, const Color& color = {});
Image& AddRounded(SceneObject& parent, std::string name, const Place& place, float radius, const Color& color);
SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place);

/// A plain colour over the whole parent that takes every click.
Image& AddCover(SceneObject& parent, std::string name, const Color& color);

/// For a text that code fills in.
Text& AddText(SceneObject& parent, std::string name, const Place& place, float size,
              const Vec2& alignment = anchor::centre);

/// The words of a key in assets/text/. They wrap and shrink to fit.
Text& AddLabel(SceneObject& parent, std::string phrase, const Place& place, float size,
               const Vec2& alignment = anchor::centre);

/// For words that stand over the scene and not on a panel.
Text& Outlined(Text& text);

RectTransform& RectOf(const Component& element);

} // namespace vorrel::ui

/*
 * Builds the black bars of a cut-scene on a canvas, with the skip hint in the upper one and
 * captions in the lower.
 */
#include "content/cutscenes/letterbox.h"

#include "content/screens/style.h"

namespace vorrel {
namespace {

constexpr float barHeight = 84.0f;

ui::Place Bar(const Vec2& edge, float margin = 0.0f)
{
    // Both anchors span the full width, so the width is a difference: minus twice the margin
    // insets the text by one margin on each side.
    return {{0.0f, edge.y}, {1.0f, edge.y}, edge, {}, {-2.0f * margin, barHeight}};
}

} // namespace

void BuildLetterbox(SceneObject& canvas)
{
    ui::MakeCanvas(canvas, ui::Depth::Hud);
    for (const Vec2& edge : {anchor::top, anchor::bottom})
        ui::AddImage(canvas, "Bar", Bar(edge), nullptr, Color::Black());
    ui::AddLabel(canvas, "cutscene.skip", Bar(anchor::top, ui::screenMargin), ui::type::small, anchor::right).color =
        ui::quietTextColor;
}

SceneObject& AddCaption(SceneObject& letterbox, std::string phrase)
{
    return ui::AddLabel(letterbox, std::move(phrase), Bar(anchor::bottom, ui::screenMargin), ui::type::large).Object();
}

} // namespace vorrel

#include "content/screens/button_glyphs.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/icons.h"
#include "content/screens/style.h"
#include "game/core/save_key_utility.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace vorrel::ui {
namespace {

// Two steps show at a time, the one just ticked and the one to do, in a panel small enough to leave the street in view.
constexpr float panelWidth = 480.0f;
constexpr float listTop = 50.0f;
constexpr float listMargin = 14.0f;
constexpr float rowHeight = 64.0f; ///< Also how far the list scrolls for each step.
constexpr float glyphHeight = 38.0f;
constexpr Vec2 panelSize{panelWidth, listTop + 2 * rowHeight + 10};

struct TutorialStep {
    const char* phrase;
    std::vector<std::string_view> buttons; ///< Held together.
};

const TutorialStep steps[] = {
    {"tutorial.move", {"Move"}},     {"tutorial.jump", {"Jump"}}, {"tutorial.human", {"Human", "Move"}},
    {"tutorial.attack", {"Attack"}}, {"tutorial.neck", {"Neck"}},
};

SceneObject& AddStep(SceneObject& list, const TutorialStep& step, int index)
{
    SceneObject& row =
        AddRounded(list, step.phrase, Row(float(index) * rowHeight + 3, rowHeight - 6), 14, raisedColor).Object();
    SceneObject& box = AddRounded(row, "Box", At(anchor::left, {10, 0}, Vec2(glyphHeight)), 10, wellColor).Object();
    SceneObject& mark = AddImage(box, "Tick", Filling(Vec2(4)), icons::Tick(), palette::accent).Object();
    float x = 18.0f + glyphHeight;
    for (std::string_view button : step.buttons) {
        // W A S D is the longest; a phone's stick is drawn round.
        const float width = glyphHeight * (button == "Move" && SaveKeyUtility::IsNotPhone() ? 2.4f : 1.8f);
        AddButtonGlyph(row, button, At(anchor::left, {x, 0}, {width, glyphHeight}));
        x += width + 6.0f;
    }
    const float labelWidth = panelWidth - 2 * listMargin - x - 8;
    AddLabel(row, step.phrase, At(anchor::left, {x + 2, 0}, {labelWidth, rowHeight - 10}), type::small, anchor::left);
    return mark;
}

} // namespace

void AddTutorialPanel(SceneObject& canvas, Hud& hud)
{
    auto& tutorial = canvas.AddChild("Tutorial Manager").Add<TutorialManager>();
    // Clear of the deer, which the camera keeps left of the middle: under the map, or on a phone under the coins and
    // above the stick, since the phone's buttons fill the right.
    const bool isPhone = !SaveKeyUtility::IsNotPhone();
    const Place place = isPhone ? At(anchor::topLeft, {screenMargin, -150}, panelSize)
                                : At(anchor::topRight, {-screenMargin, -330}, panelSize);
    SceneObject& panel = AddPanel(canvas, "Tutorial", place);
    AddLabel(panel, "tutorial.title", Row(8, 40, 20), type::body);
    SceneObject& view = AddBox(panel, "Steps", Row(listTop, 2 * rowHeight, listMargin));
    view.Add<RectMask>();
    SceneObject& list = AddBox(view, "List", {anchor::topLeft, anchor::topRight, anchor::top, {}, {0, rowHeight * 5}});
    tutorial.content = list.Get<RectTransform>();
    tutorial.h = rowHeight;
    for (int index = 0; index < int(std::size(steps)); ++index)
        tutorial.CheckMarks.emplace_back(AddStep(list, steps[index], index));

    hud.manager->TutorialPanel = panel.Add<UIAnimation>();
    hud.manager->TutorialPanel->move = {isPhone ? -panelSize.x : panelSize.x, 0, 0};
    hud.manager->TutorialPanel->ease = Ease::OutBack;
    panel.SetActive(false);
}

} // namespace vorrel::ui

#include "content/screens/credits_roll.h"

#include "content/screens/lettering.h"
#include "content/screens/menus/menu_buttons.h"
#include "content/screens/style.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/ui/menus/menu_cancel.h"

#include <string_view>

namespace vorrel::ui {
namespace {

constexpr float viewWidth = 700.0f;
constexpr float nameHeight = 58.0f;
constexpr float headingHeight = 110.0f;
constexpr float rollStart = 720.0f;
constexpr float thanksScale = 0.75f;

/// What the game is made with, each followed by what it does here. They are put in order of their names.
constexpr std::pair<const char*, const char*> madeWith[] = {
    {"SDL2", "credits.role.window"},
    {"OpenGL ES 3", "credits.role.drawing"},
    {"Mesa", "credits.role.drawing"},
    {"Bullet Physics", "credits.role.physics"},
    {"OpenAL Soft", "credits.role.sound"},
    {"Recast & Detour", "credits.role.navigation"},
    {"FluidSynth", "credits.role.music"},
    {"TimGM6mb", "credits.role.sound_font"},
    {"FreeType", "credits.role.text"},
    {"HarfBuzz", "credits.role.text"},
    {"Noto Sans", "credits.role.font"},
    {"Noto Sans Thai", "credits.role.font"},
    {"Noto Sans Devanagari", "credits.role.font"},
    {"Noto Sans CJK", "credits.role.font"},
    {"GLM", "credits.role.maths"},
    {"nlohmann/json", "credits.role.data"},
    {"libcurl", "credits.role.network"},
    {"stb", "credits.role.images"},
    {"zlib", "credits.role.data"},
    {"OpenSSL", "credits.role.data"},
    {"{fmt}", "credits.role.text"},
    {"CLI11", "credits.role.flags"},
    {"GoogleTest", "credits.role.tests"},
};

SceneObject& AddEntry(RectTransform& list, std::string name, float height)
{
    SceneObject& entry = AddBox(list.Object(), std::move(name), Row(list.size.y, height));
    list.size.y += height;
    return entry;
}

void AddHeading(RectTransform& list, const char* phrase)
{
    SceneObject& entry = AddEntry(list, phrase, headingHeight);
    AddLabel(entry, phrase, Filling({0, 10}), type::large).color = palette::accent;
}

void FillRoll(RectTransform& list, CreditsSort& sort)
{
    // The roll starts below the screen's edge. The gap is an entry of its own, so that it stays first when the list
    // is sorted and stacked again, and the roll ends on its last entry rather than on empty space.
    AddEntry(list, "Space", rollStart);
    SceneObject& logo = AddEntry(list, "Vorrel", 260.0f);
    AddImage(logo, "Logo", CentredAt(anchor::centre, {}, {600, 200}), Logo());
    AddLabel(AddEntry(list, "credits.made_by", 90.0f), "credits.made_by", Filling(), type::body);
    AddHeading(list, "credits.made_with");
    sort.startIndex = int(list.Object().Children().size());
    for (const auto& [name, role] : madeWith) {
        SceneObject& entry = AddEntry(list, name, nameHeight);
        AddText(entry, "Name", At(anchor::left, {40, 0}, {360, nameHeight}), type::body, anchor::left).text = name;
        AddLabel(entry, role, At(anchor::right, {-40, 0}, {320, nameHeight}), type::small, anchor::right).color =
            quietTextColor;
    }
    // A size smaller than a heading, so that the longest language's thanks keeps clear of the roll's edges, which
    // lie at the screen's edge where the roll is moved aside for the ending's picture.
    SceneObject& end = AddEntry(list, "Thank You", 720.0f);
    AddLabel(end, "credits.thanks", CentredAt(anchor::centre, {}, {viewWidth, 120}), type::heading * thanksScale);
}

void AddEndButtons(SceneObject& canvas, CreditScroller2& roll, const std::vector<CreditsChoice>& choices)
{
    SceneObject& buttons = AddBox(canvas, "End Buttons");
    auto& menu = buttons.Add<SelectableButtonParent>();
    menu.acitvateWhenStart = true;
    // Narrow and near the edge, so that they stay clear of a roll in the middle with a card on its left.
    constexpr Vec2 size{250, 66};
    constexpr float margin = 16.0f;
    constexpr float rowHeight = 80.0f;
    float row = 40.0f;
    for (const CreditsChoice& choice : choices) {
        SelectableButton& button =
            AddMenuButton(buttons, choice.phrase, At(anchor::bottomRight, {-margin, row}, size), Emphasis::Accent);
        button.ChoosedEvent.Add([scene = choice.scene] { SceneChanger::Load(scene); });
        if (std::string_view(choice.scene) == SceneName::Title)
            button.Object().Add<MenuCancel>().panel = menu;
        row += rowHeight;
    }
    AddMenuButton(buttons, "credits.faster", At(anchor::bottomRight, {-margin, row}, size))
        .ChoosedEvent.Add(roll, &CreditScroller2::ChangeSpeed);
    roll.ButtonParent = buttons;
}

} // namespace

CreditScroller2& AddCreditsRoll(SceneObject& canvas, const std::vector<CreditsChoice>& choices, float shiftLeft,
                                const Color& backdrop)
{
    SceneObject& view = AddBox(canvas, "Roll", CentredAt(anchor::centre, {-shiftLeft, 0}, {viewWidth, 720}));
    auto& roll = view.Add<CreditScroller2>();
    roll.canvasGroup = view.Add<CanvasGroup>();
    if (backdrop.a > 0.0f)
        AddRounded(view, "Backdrop", Filling({-20, 0}), 24, backdrop);
    roll.scrollbar = AddScrollView(view, "Names", Filling());
    roll.scrollbar->thumb->Object().SetActive(false);
    auto& sort = view.Add<CreditsSort>();
    sort.targetParent = roll.scrollbar->content->Object();
    FillRoll(*roll.scrollbar->content, sort);
    roll.speed = 0.025f;

    SceneObject& thanks = AddBox(canvas, "Thank You Overlay");
    roll.thankYou = thanks.Add<CanvasGroup>();
    AddLabel(thanks, "credits.thanks", CentredAt(anchor::centre, {-shiftLeft, 0}, {900, 140}), type::heading);
    AddEndButtons(canvas, roll, choices);
    return roll;
}

} // namespace vorrel::ui

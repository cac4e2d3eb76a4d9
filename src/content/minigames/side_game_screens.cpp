/*
 * Builds the screens a side game shares with others: pages to read, a pause menu with its corner
 * button, and a banner. Everything goes on a canvas the caller supplies, and the pages and the
 * banner start inactive, so the caller decides when they appear. The button and the menu hold no
 * reference to each other; they meet in the static calls of MenuManagerWithoutUIManager, where
 * true opens and false closes.
 */
#include "content/minigames/side_game_screens.h"

#include "content/screens/controls.h"
#include "content/screens/menus/menu_buttons.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/ui/menus/menu_manager.h"
#include "game/ui/shown_while.h"

namespace vorrel::ui {

constexpr Vec2 pageSize{860, 460};

// To show a page, both the returned panel and that page must be active, since each is switched off
// here. Two phrases give the numbers "1 / 2" and "2 / 2"; an empty list leaves a dialog with its
// title and hint.
Description AddDescription(SceneObject& canvas, std::string titlePhrase, const std::vector<std::string>& pagePhrases)
{
    Description description;
    SceneObject& root = AddBox(canvas, "Description");
    description.panel = root;
    SceneObject& panel = AddDialog(root, std::move(titlePhrase), At(anchor::centre, {}, pageSize));
    for (std::size_t i = 0; i < pagePhrases.size(); ++i) {
        SceneObject& page = AddBox(panel, "Page " + std::to_string(i + 1), Filling({48.0f, 96.0f}, {0, -10.0f}));
        Text& words = AddLabel(page, pagePhrases[i], Filling(), type::large);
        words.wraps = true;
        Text& number = AddText(page, "Page Number", At(anchor::topRight, {0, 70.0f}, {120, 40}), type::body);
        number.text = std::to_string(i + 1) + " / " + std::to_string(pagePhrases.size());
        number.color = quietTextColor;
        page.SetActive(false);
        description.pages.push_back(page);
    }
    // A child of the panel, not of a page, so the hint stays put while pages change.
    AddLabel(panel, "side.next_page", Row(pageSize.y - 58.0f, 40.0f, 40.0f), type::body).color = palette::accent;
    root.SetActive(false);
    return description;
}

void AddSideGamePauseMenu(Scene& scene, SceneObject& canvas, const std::vector<MenuChoice>& choices)
{
    constexpr float step = 86.0f;
    auto& manager = scene.Add("Menu Manager").Add<MenuManagerWithoutUIManager>();
    SelectableButtonParent& menu = AddMenuPanel(canvas, "Menu", Depth::Dialog);
    manager.MenuParent = menu;
    // Two rows more than the choices, for resuming and for leaving: one choice makes 3 rows and a
    // panel 160 + 86 * 3 = 418 high.
    const float rows = float(choices.size() + 2);
    SceneObject& panel = AddDialog(menu.Object(), "menu.title", At(anchor::centre, {}, {560, 160 + step * rows}));
    const auto place = [&](std::size_t row) { return At(anchor::top, {0, -110 - step * float(row)}, menuButtonSize); };
    AddMenuButton(panel, "menu.resume", place(0), Emphasis::Accent).ChoosedEvent.Add([] {
        MenuManagerWithoutUIManager::DoMenu(false);
    });
    // The choice's function is attached as it is. Nothing here closes the menu for it, unlike the
    // fixed entries above and below.
    for (std::size_t i = 0; i < choices.size(); ++i)
        AddMenuButton(panel, choices[i].first, place(i + 1)).ChoosedEvent.Add(choices[i].second);
    AddMenuButton(panel, "side.back_to_park", place(choices.size() + 1)).ChoosedEvent.Add([] {
        MenuManagerWithoutUIManager::DoMenu(false);
        SceneChanger::Load(SceneName::City);
    });
}

void AddPauseButton(SceneObject& canvas, std::function<bool()> whenAllowed)
{
    Button& button = AddButton(canvas, "side.pause", At(anchor::topRight, {-screenMargin, -screenMargin}, {170, 64}));
    // The handler takes a copy because the original is moved into the condition below; moving it
    // first would leave this one empty.
    button.clicked.Add([allowed = whenAllowed] {
        if (allowed() && !MenuManagerWithoutUIManager::IsOpen())
            MenuManagerWithoutUIManager::DoMenu(true);
    });
    // Over the pages and the choices it would only lie under their cover, where a click on it turns the page.
    auto& shown = canvas.Add<ShownWhile>();
    shown.target = button.Object();
    shown.condition = std::move(whenAllowed);
}

SceneObject& AddBanner(SceneObject& canvas, std::string phrase, const Place& place, const Color& color)
{
    Text& text = Outlined(AddLabel(canvas, phrase, place, type::heading));
    text.color = color;
    text.Object().SetActive(false);
    return text.Object();
}

} // namespace vorrel::ui

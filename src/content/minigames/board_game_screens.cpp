/*
 * Lays out the board game's screens and hands each text, panel and button to OthelloManager.
 * AddBoardGameScreens makes two canvases: one for the counts, banners and pause button, the other
 * for the description, mode choice, result and pause menu. The helpers write the manager's fields,
 * or return a panel that the caller stores there. Control comes back through the buttons, which
 * call ChooseMode or load a scene.
 */
#include "content/minigames/board_game_screens.h"

#include "content/minigames/side_game_screens.h"
#include "content/screens/controls.h"
#include "content/screens/menus/menu_buttons.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/minigames/board/othello_manager.h"

namespace vorrel {
namespace {

using namespace ui;

// On the result panel, 720 wide, two buttons take 650 and the margins of 20 at either end take 40,
// which leaves a gap of 30 between them.
constexpr Vec2 resultButtonSize{325, 72}; ///< Two fit between the counts.

// Makes one box for each side in the bottom corners and gives the manager only the number texts,
// since the phrases above them stay as they are.
void AddCounts(SceneObject& hud, OthelloManager& manager)
{
    // Returns the number, not the label. The label's row begins at 8 and is 36 high, so it ends at
    // 44, where the number's row begins.
    const auto count = [&](const char* phrase, const Vec2& anchor, float x, const Color& color) -> Text& {
        SceneObject& box =
            AddRounded(hud, phrase, At(anchor, {x, screenMargin}, {230, 110}), panelRadius, panelColor).Object();
        AddLabel(box, phrase, Row(8.0f, 36.0f, 12.0f), type::body).color = color;
        Text& number = AddText(box, "Count", Row(44.0f, 60.0f, 12.0f), type::heading);
        return number;
    };
    manager.CowCountText_Black = count("board.blue_cows", anchor::bottomLeft, screenMargin, palette::blue.Shaded(1.4f));
    // Anchored on the right, so the margin is negative to move the box inwards.
    manager.CowCountText_White = count("board.red_cows", anchor::bottomRight, -screenMargin, palette::red);
}

// The banners come in three groups, for turns, passes and results, and those of a group share one
// place. Two of the same group shown together would overlap, while a pass banner has its own place
// below the turn banner.
void AddBoardTexts(SceneObject& hud, OthelloManager& manager)
{
    const Place turn = At(anchor::top, {0, -screenMargin}, {700, 70});
    const Place pass = At(anchor::top, {0, -100.0f}, {900, 60});
    const Place result = At(anchor::centre, {0, 150.0f}, {1000, 110});
    const Color blue = palette::blue.Shaded(1.4f), red = palette::red, white = palette::white;
    manager.TextObj_YouTurn = AddBanner(hud, "board.your_turn", turn, blue);
    manager.TextObj_CowTurn = AddBanner(hud, "board.cows_turn", turn, red);
    manager.TextObj_Player1Turn = AddBanner(hud, "board.blue_turn", turn, blue);
    manager.TextObj_Player2Turn = AddBanner(hud, "board.red_turn", turn, red);
    manager.TextObj_CantPutBlack = AddBanner(hud, "board.blue_cannot_move", pass, white);
    manager.TextObj_CantPutWhite = AddBanner(hud, "board.red_cannot_move", pass, white);
    manager.TextObj_YouWin = AddBanner(hud, "board.you_win", result, palette::accent);
    manager.TextObj_CowWin = AddBanner(hud, "board.cows_win", result, red);
    manager.TextObj_Player1Win = AddBanner(hud, "board.blue_wins", result, blue);
    manager.TextObj_Player2Win = AddBanner(hud, "board.red_wins", result, red);
    manager.TextObj_Draw = AddBanner(hud, "board.draw", result, white);
    // These two stand in the lowest place, 60 high, and so get a smaller font. The loop goes over
    // pointers to the manager's fields, which must already be filled by the lines above.
    for (const Ref<SceneObject>* small : {&manager.TextObj_CantPutBlack, &manager.TextObj_CantPutWhite})
        (*small)->Get<Text>()->fontSize = type::large;
}

// Returns the panel for the manager to keep. Both buttons lead to ChooseMode: true plays against
// the cows, false is for two players.
SelectableButtonParent& AddModeChoice(SceneObject& canvas, OthelloManager& manager)
{
    SelectableButtonParent& choice = AddMenuPanel(canvas, "Mode Choice", Depth::Dialog);
    SceneObject& panel = AddDialog(choice.Object(), "board.who_plays", At(anchor::centre, {}, {620, 340}));
    AddMenuButton(panel, "board.against_cows", At(anchor::top, {0, -120}, menuButtonSize), Emphasis::Accent)
        .ChoosedEvent.Add(manager, [&manager] { manager.ChooseMode(true); });
    AddMenuButton(panel, "board.two_players", At(anchor::top, {0, -210}, menuButtonSize))
        .ChoosedEvent.Add(manager, [&manager] { manager.ChooseMode(false); });
    return choice;
}

SelectableButtonParent& AddResultButtons(SceneObject& canvas, const char* sceneName)
{
    SelectableButtonParent& result = AddMenuPanel(canvas, "Result", Depth::Dialog);
    SceneObject& panel =
        AddRounded(result.Object(), "Panel", At(anchor::bottom, {0, screenMargin}, {720, 110}), panelRadius, panelColor)
            .Object();
    // The lambda copies the pointer, not the text, so sceneName must outlive the button. The
    // constant passed by the board game's scene lives as long as the program.
    AddMenuButton(panel, "board.play_again", At(anchor::left, {20, 0}, resultButtonSize), Emphasis::Accent)
        .ChoosedEvent.Add([sceneName] { SceneChanger::Load(sceneName); });
    AddMenuButton(panel, "side.back_to_park", At(anchor::right, {-20, 0}, resultButtonSize)).ChoosedEvent.Add([] {
        SceneChanger::Load(SceneName::City);
    });
    return result;
}

} // namespace

// The manager must exist before this runs, because its fields are filled here and the handlers
// refer to it.
void AddBoardGameScreens(Scene& scene, OthelloManager& manager, const char* sceneName)
{
    SceneObject& hud = MakeCanvas(scene.Add("Board HUD"), Depth::Hud);
    AddCounts(hud, manager);
    AddBoardTexts(hud, manager);
    // The button asks this condition for its state. The Ref is tested before the phase is read, so
    // a missing manager gives false, and so does any phase other than Battle.
    AddPauseButton(hud, [owner = Ref<OthelloManager>(&manager)] {
        return owner && owner->currentPhase == OthelloManager::Phase::Battle;
    });

    SceneObject& dialogs = MakeCanvas(scene.Add("Board Dialogs"), Depth::Dialog);
    const Description description =
        AddDescription(dialogs, "board.title", {"board.page_rules", "board.page_controls", "board.page_end"});
    // The panel and its pages are stored separately, so the manager can show the panel as a whole
    // and also step through the pages.
    manager.DiscrptionObject = description.panel;
    manager.DiscriptionObjList = description.pages;
    manager.BattleChoiceObject = AddModeChoice(dialogs, manager);
    manager.ResultObject = AddResultButtons(dialogs, sceneName);
    AddSideGamePauseMenu(scene, dialogs);
}

} // namespace vorrel

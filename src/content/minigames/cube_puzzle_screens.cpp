/*
 * Lays out the cube puzzle's screens and wires them to its two managers. The timer, records,
 * banners and the start and turn buttons belong to CubeManager, while the description and the mode
 * choice belong to AnimalPuzzleManager. AddCubePuzzleScreens puts the first group on the HUD
 * canvas and the dialogs on another. Buttons call Shuffle, Rotate or ChooseMode directly; the
 * pause button and the pause menu's extra entry go through a Ref that is tested first.
 */
#include "content/minigames/cube_puzzle_screens.h"

#include "content/minigames/side_game_screens.h"
#include "content/screens/controls.h"
#include "content/screens/menus/menu_buttons.h"
#include "game/minigames/cube/animal_puzzle_manager.h"
#include "game/minigames/cube/cube_manager.h"

namespace vorrel {
namespace {

using namespace ui;

constexpr Vec2 turnButtonSize{250, 72};

void AddRecords(SceneObject& hud, CubeManager& cube)
{
    SceneObject& box = AddRounded(hud, "Records", At(anchor::topLeft, {screenMargin, -screenMargin}, {330, 150}),
                                  panelRadius, panelColor)
                           .Object();
    // Adds one line of the table and returns only its time text, which is left for the manager to
    // fill. The lines are 44 apart and 40 high, so the second ends at 100 + 40 = 140, inside the
    // box's 150.
    const auto record = [&](const char* phrase, float drop) -> Text& {
        AddLabel(box, phrase, At(anchor::topLeft, {18, -drop}, {150, 40}), type::body, anchor::left).color =
            quietTextColor;
        return AddText(box, std::string(phrase) + " Time", At(anchor::topRight, {-18, -drop}, {150, 40}), type::body,
                       anchor::right);
    };
    AddLabel(box, "cube.best_times", Row(10.0f, 40.0f, 18.0f), type::body).color = palette::accent;
    // The deer is the easy mode and the dog the one that the manager calls impossible.
    cube.recordEasy = record("cube.deer", 56.0f);
    cube.recordImpossible = record("cube.dog", 100.0f);
}

void AddCubeTexts(SceneObject& hud, CubeManager& cube)
{
    Text& timer = Outlined(AddText(hud, "Timer", At(anchor::top, {0, -screenMargin}, {420, 80}), type::heading));
    cube.timer = timer;
    cube.TextShuffling = AddBanner(hud, "cube.shuffling", At(anchor::top, {0, -110}, {800, 70}), palette::white);
    // This banner and the solved one can be shown together: their centres are 100 apart, and half
    // their heights add up to (80 + 110) / 2 = 95.
    cube.NewRecordText = AddBanner(hud, "cube.new_record", At(anchor::centre, {0, 120}, {800, 80}), palette::accent);
    cube.completedAnim = AddBanner(hud, "cube.solved", At(anchor::centre, {0, 220}, {900, 110}), palette::yellow);
    Text& hint = AddLabel(hud, "cube.view_hint", At(anchor::bottomLeft, {screenMargin, 110}, {520, 70}), type::small,
                          anchor::left);
    hint.wraps = true;
    Outlined(hint);
}

// Both buttons have the same place and the same action, and differ in their phrase and in the
// field that refers to them. Only one of them should be visible at a time.
void AddStartButtons(SceneObject& hud, CubeManager& cube)
{
    const Place place = At(anchor::bottomLeft, {screenMargin, screenMargin}, {420, 72});
    for (const auto& [phrase, field] :
         {std::pair{"cube.start", &CubeManager::TextStart}, {"cube.shuffle_again", &CubeManager::TextRestart}}) {
        Button& button = AddButton(hud, phrase, place, Emphasis::Accent);
        button.clicked.Add(cube, [&cube] { cube.Shuffle(); });
        // The pair carries a pointer to a member, so this fills TextStart in the first round and
        // TextRestart in the second. What is stored is the button's parent object, not the button.
        cube.*field = button.Object().Parent();
    }
}

void AddTurnButtons(SceneObject& hud, CubeManager& cube)
{
    const char* phrases[] = {"cube.turn_1", "cube.turn_2", "cube.turn_3"};
    for (int k = 0; k < 3; ++k) {
        // Counts from the right edge, so button 3 stands at the margin. Each step is 250 + 14 =
        // 264, which puts button 1 at 528 to its left.
        const Place place =
            At(anchor::bottomRight, {-screenMargin - float(2 - k) * (turnButtonSize.x + 14.0f), screenMargin},
               turnButtonSize);
        Button& button = AddButton(hud, phrases[k], place);
        // k is captured by value, since the loop's variable is gone when the button is pressed. It
        // is the index of the rotator, so the order of the buttons has to follow that of the
        // manager's Rotators.
        button.clicked.Add(cube, [&cube, k] { cube.Rotate(k); });
        cube.RotateButtons.push_back(button.Object().Parent());
    }
}

// ChooseMode gets 0 for the deer and 1 for the dog; the panel is returned for the manager to keep.
SelectableButtonParent& AddModeChoice(SceneObject& canvas, AnimalPuzzleManager& manager)
{
    SelectableButtonParent& choice = AddMenuPanel(canvas, "Mode Choice", Depth::Dialog);
    SceneObject& panel = AddDialog(choice.Object(), "cube.which_animal", At(anchor::centre, {}, {640, 340}));
    AddMenuButton(panel, "cube.deer_easy", At(anchor::top, {0, -120}, menuButtonSize), Emphasis::Accent)
        .ChoosedEvent.Add(manager, [&manager] { manager.ChooseMode(0); });
    AddMenuButton(panel, "cube.dog_hard", At(anchor::top, {0, -210}, menuButtonSize))
        .ChoosedEvent.Add(manager, [&manager] { manager.ChooseMode(1); });
    return choice;
}

} // namespace

void AddCubePuzzleScreens(Scene& scene, AnimalPuzzleManager& manager, CubeManager& cube)
{
    SceneObject& hud = MakeCanvas(scene.Add("Cube HUD"), Depth::Hud);
    AddRecords(hud, cube);
    AddCubeTexts(hud, cube);
    AddStartButtons(hud, cube);
    AddTurnButtons(hud, cube);
    // Can pause only in the Puzzle phase, so not during the description or the choice of an
    // animal. A missing manager gives false before its phase is read.
    AddPauseButton(hud, [owner = Ref<AnimalPuzzleManager>(&manager)] {
        return owner && owner->currentPhase == AnimalPuzzleManager::Phase::Puzzle;
    });

    SceneObject& dialogs = MakeCanvas(scene.Add("Cube Dialogs"), Depth::Dialog);
    const Description description =
        AddDescription(dialogs, "cube.title", {"cube.page_goal", "cube.page_controls", "cube.page_modes"});
    manager.DiscrptionObject = description.panel;
    manager.DiscriptionObjList = description.pages;
    manager.ModeChoiceObject = AddModeChoice(dialogs, manager);
    // Adds one entry to the common pause menu, which leads back to the choice of an animal.
    AddSideGamePauseMenu(scene, dialogs, {{"cube.change_animal", [owner = Ref<AnimalPuzzleManager>(&manager)] {
                                               if (owner)
                                                   owner->PressedChooseModeButton();
                                           }}});
}

} // namespace vorrel

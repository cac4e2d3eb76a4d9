/*
 * Runs the cube puzzle's scene through its pages, the choice of animal and the puzzle itself.
 * OnFrame does nothing while the choice is pending; ChooseMode ends that phase and sets up the
 * cube at once. PressedChooseModeButton leads back to the choice, so the last two phases can
 * alternate.
 */
#include "game/minigames/cube/animal_puzzle_manager.h"

#include "engine/platform/screen.h"
#include "game/core/input_utility.h"
#include "game/core/stick_input_manager.h"
#include "game/minigames/cube/cube_manager.h"
#include "game/ui/menus/menu_manager.h"

namespace vorrel {

void AnimalPuzzleManager::OnFirstFrame()
{
    Screen().isCursorVisible = true;
    Screen().isCursorLocked = false;
    if (DiscrptionObject)
        DiscrptionObject->SetActive(true);
    ShowPage(currentDiscriptionIndex);
}

void AnimalPuzzleManager::OnFrame()
{
    switch (currentPhase) {
    case Phase::Discription: {
        const int pages = int(DiscriptionObjList.size());
        // With no pages the inner test is 1 >= 0, so the description closes in the first frame
        // without any input.
        if (pages == 0 || InputUtility::GetButtonDown_OK(true) || StickInputManager::IsPressed_LeftStick_Right()) {
            if (currentDiscriptionIndex + 1 >= pages) {
                currentDiscriptionIndex = 0;
                CloseDescription();
                // Leaves the method so that a left push in the same frame cannot turn a page on
                // after the phase has changed.
                return;
            }
            ShowPage(currentDiscriptionIndex + 1);
        }
        if (StickInputManager::IsPressed_LeftStick_Left())
            ShowPage(currentDiscriptionIndex > 0 ? currentDiscriptionIndex - 1 : pages - 1);
        break;
    }
    case Phase::ChooseMode:
        break;
    case Phase::Puzzle:
        if (MenuManagerWithoutUIManager::IsOpen()) {
            // Menu again is the way back into the puzzle.
            if (InputUtility::GetButtonDown("Menu"))
                MenuManagerWithoutUIManager::DoMenu(false);
            // While the menu is open Mount shuffles nothing, and the press that closes the menu
            // cannot open it again below.
            break;
        }
        if (InputUtility::GetButtonDown("Menu"))
            MenuManagerWithoutUIManager::DoMenu(true);
        else if (InputUtility::GetButtonDown("Mount") && cubeManager)
            cubeManager->Shuffle();
        break;
    }
}

void AnimalPuzzleManager::ShowPage(int index)
{
    for (const Ref<SceneObject>& page : DiscriptionObjList)
        if (page)
            page->SetActive(false);
    // Stored even when the list has no such page, in which case all pages stay hidden.
    currentDiscriptionIndex = index;
    if (index >= 0 && index < int(DiscriptionObjList.size()) && DiscriptionObjList[std::size_t(index)])
        DiscriptionObjList[std::size_t(index)]->SetActive(true);
}

void AnimalPuzzleManager::AllPanelsOff()
{
    if (DiscrptionObject)
        DiscrptionObject->SetActive(false);
    if (ModeChoiceObject)
        ModeChoiceObject->Close();
    MenuManagerWithoutUIManager::DoMenu(false);
}

void AnimalPuzzleManager::CloseDescription()
{
    // This closes the mode choice as well, so it has to come before the Open below.
    AllPanelsOff();
    currentPhase = Phase::ChooseMode;
    if (ModeChoiceObject)
        ModeChoiceObject->Open();
}

void AnimalPuzzleManager::ChooseMode(int index)
{
    AllPanelsOff();
    if (cubeManager) {
        // Written before SetupMode, so that the setup runs with the new choice in place.
        cubeManager->cubeMode = index != 0 ? CubeManager::CubeMode::Dog : CubeManager::CubeMode::Deer;
        cubeManager->SetupMode();
    }
    currentPhase = Phase::Puzzle;
}

void AnimalPuzzleManager::PressedChooseModeButton()
{
    CloseDescription();
    MenuManagerWithoutUIManager::DoMenu(false);
}

} // namespace vorrel

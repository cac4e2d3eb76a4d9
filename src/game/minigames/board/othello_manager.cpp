/*
 * Steps the board game's scene through its phases, one switch a frame: paging through the
 * description, waiting for a mode, running the battle, then resting on the result. A mode button
 * only stores choosedIndex, and the next frame acts on it by building the board. The battle drives
 * the cursor from here, so an open menu holds the cursor still. GoResult ends the battle, and the
 * result phase does no work of its own.
 */
#include "game/minigames/board/othello_manager.h"

#include "engine/platform/screen.h"
#include "game/audio/bgm_manager.h"
#include "game/core/input_utility.h"
#include "game/core/save_key_utility.h"
#include "game/core/stick_input_manager.h"
#include "game/minigames/board/othello.h"
#include "game/minigames/board/othello_select.h"
#include "game/ui/menus/menu_manager.h"

namespace vorrel {
namespace {

// Skips an unset reference, so callers can pass optional scene objects without a check of their
// own.
void SetShown(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void OthelloManager::OnFirstFrame()
{
    if (SaveKeyUtility::IsNotPhone()) {
        Screen().isCursorVisible = true;
        Screen().isCursorLocked = false;
    }
    BGMManager::PlayBGM(BGM);
    SetShown(DiscrptionObject, true);
    ShowPage(currentDiscriptionIndex);
    TurnTextClear();
    CantPutTextClear();
}

void OthelloManager::OnFrame()
{
    switch (currentPhase) {
    case Phase::Discription:
        UpdateDiscription();
        break;
    case Phase::ChooseMode:
        // The phase idles here while choosedIndex is still -1, or as long as there is no board to
        // start.
        if (choosedIndex < 0 || !othello)
            break;
        AllPanelsOff();
        // IsComputerTurn depends on the mode, so it is set before the board is built.
        othello->othelloMode = choosedIndex != 0 ? Othello::OthelloMode::Player : Othello::OthelloMode::Cow;
        othello->Init();
        currentPhase = Phase::Battle;
        break;
    case Phase::Battle:
        UpdateBattle();
        break;
    case Phase::Result:
        break;
    }
}

void OthelloManager::UpdateDiscription()
{
    const int pages = int(DiscriptionObjList.size());
    if (pages == 0) {
        // Nothing to read: straight on to the choice.
        AllPanelsOff();
        currentPhase = Phase::ChooseMode;
        if (BattleChoiceObject)
            BattleChoiceObject->Open();
        return;
    }
    if (InputUtility::GetButtonDown_OK(true) || StickInputManager::IsPressed_LeftStick_Right()) {
        // With 3 pages, confirming at index 0 or 1 shows the next one; at index 2 the test is 3 >=
        // 3 and the description gives way to the choice.
        if (currentDiscriptionIndex + 1 >= pages) {
            currentDiscriptionIndex = 0;
            AllPanelsOff();
            currentPhase = Phase::ChooseMode;
            if (BattleChoiceObject)
                BattleChoiceObject->Open();
            return;
        }
        ShowPage(currentDiscriptionIndex + 1);
    }
    // Left wraps round where right does not: from page 0 of 3 it goes to index 2.
    if (StickInputManager::IsPressed_LeftStick_Left())
        ShowPage(currentDiscriptionIndex > 0 ? currentDiscriptionIndex - 1 : pages - 1);
}

void OthelloManager::ShowPage(int index)
{
    // Hides every page first, so at most one is left showing; an index outside the list leaves
    // none.
    for (const Ref<SceneObject>& page : DiscriptionObjList)
        SetShown(page, false);
    currentDiscriptionIndex = index;
    if (index >= 0 && index < int(DiscriptionObjList.size()))
        SetShown(DiscriptionObjList[std::size_t(index)], true);
}

void OthelloManager::AllPanelsOff()
{
    SetShown(DiscrptionObject, false);
    if (BattleChoiceObject)
        BattleChoiceObject->Close();
    if (ResultObject)
        ResultObject->Close();
    MenuManagerWithoutUIManager::DoMenu(false);
}

void OthelloManager::UpdateBattle()
{
    if (MenuManagerWithoutUIManager::IsOpen()) {
        // Menu again is the way back into the game, as on the city's pause menu.
        if (InputUtility::GetButtonDown("Menu"))
            MenuManagerWithoutUIManager::DoMenu(false);
        // Leaving here keeps the cursor from placing a cow behind the menu, and keeps the press
        // that closed the menu from reaching the check below and opening it again.
        return;
    }
    if (othello && othello->OthelloSelectScript)
        othello->OthelloSelectScript->Update_Select();
    if (InputUtility::GetButtonDown("Menu"))
        MenuManagerWithoutUIManager::DoMenu(true);
}

void OthelloManager::TurnTextUpdate(const Ref<SceneObject>& shown)
{
    TurnTextClear();
    SetShown(shown, true);
}

void OthelloManager::TurnTextClear()
{
    for (const Ref<SceneObject>* text :
         {&TextObj_YouTurn, &TextObj_CowTurn, &TextObj_Player1Turn, &TextObj_Player2Turn})
        SetShown(*text, false);
}

void OthelloManager::CantPutTextClear()
{
    SetShown(TextObj_CantPutBlack, false);
    SetShown(TextObj_CantPutWhite, false);
}

void OthelloManager::CountStonesTextUpdate(int count_b, int count_w)
{
    if (CowCountText_Black)
        CowCountText_Black->text = std::to_string(count_b);
    if (CowCountText_White)
        CowCountText_White->text = std::to_string(count_w);
}

// Hides all five outcome texts before showing the one passed in, so no other outcome can stay
// beside it; an unset reference opens the result with no outcome text.
void OthelloManager::GoResult(const Ref<SceneObject>& shown)
{
    TurnTextClear();
    CantPutTextClear();
    for (const Ref<SceneObject>* text :
         {&TextObj_YouWin, &TextObj_CowWin, &TextObj_Player1Win, &TextObj_Player2Win, &TextObj_Draw})
        SetShown(*text, false);
    SetShown(shown, true);
    if (ResultObject)
        ResultObject->Open();
    currentPhase = Phase::Result;
}

} // namespace vorrel

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/text.h"
#include "game/core/singleton_behaviour.h"
#include "game/ui/menus/selectable_button_parent.h"

namespace vorrel {

class Othello;

/// The board game's scene: its description pages, the choice between the computer and a second player, the battle
/// with its turn, pass and count texts, the pause menu and the result. A new game is a new load of the scene.
class OthelloManager : public SingletonBehaviour<OthelloManager> {
public:
    enum class Phase { Discription, ChooseMode, Battle, Result };

    AudioClipPtr BGM;
    Ref<SceneObject> DiscrptionObject;
    Ref<SelectableButtonParent> BattleChoiceObject;
    Ref<SelectableButtonParent> ResultObject;
    Ref<Othello> othello;
    Ref<SceneObject> TextObj_YouWin;
    Ref<SceneObject> TextObj_CowWin;
    Ref<SceneObject> TextObj_Player1Win;
    Ref<SceneObject> TextObj_Player2Win;
    Ref<SceneObject> TextObj_Draw;
    Ref<SceneObject> TextObj_YouTurn;
    Ref<SceneObject> TextObj_CowTurn;
    Ref<SceneObject> TextObj_Player1Turn;
    Ref<SceneObject> TextObj_Player2Turn;
    Ref<SceneObject> TextObj_CantPutBlack;
    Ref<SceneObject> TextObj_CantPutWhite;
    Ref<Text> CowCountText_Black;
    Ref<Text> CowCountText_White;
    Phase currentPhase = Phase::Discription;
    std::vector<Ref<SceneObject>> DiscriptionObjList;
    int currentDiscriptionIndex = 0;
    int choosedIndex = -1; ///< 0 against the computer, 1 for two players; -1 until chosen.

    /// The mode buttons: the battle starts in the next frame.
    void ChooseMode(bool single) { choosedIndex = single ? 0 : 1; }

    void TurnTextUpdate(const Ref<SceneObject>& shown);
    void TurnTextClear();
    void CantPutTextClear();
    void CountStonesTextUpdate(int count_b, int count_w);
    void GoResult(const Ref<SceneObject>& shown);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void UpdateDiscription();
    void ShowPage(int index);
    void AllPanelsOff();
    void UpdateBattle();
};

} // namespace vorrel

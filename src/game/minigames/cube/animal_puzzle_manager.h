#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/ui/menus/selectable_button_parent.h"

namespace vorrel {

class CubeManager;

/// The cube puzzle's scene: its description pages, the choice of the deer or the dog, and the puzzle with its pause
/// menu, where Mount shuffles.
class AnimalPuzzleManager : public SingletonBehaviour<AnimalPuzzleManager> {
public:
    enum class Phase { Discription, ChooseMode, Puzzle };

    Ref<SceneObject> DiscrptionObject;
    Ref<SelectableButtonParent> ModeChoiceObject;
    std::vector<Ref<SceneObject>> DiscriptionObjList;
    int currentDiscriptionIndex = 0;
    Ref<CubeManager> cubeManager;
    Phase currentPhase = Phase::Discription;

    /// The mode buttons: 0 the deer, else the dog. The pieces and the timer stay as they are.
    void ChooseMode(int index);

    /// Back to the mode choice, from the pause menu.
    void PressedChooseModeButton();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowPage(int index);
    void CloseDescription();
    void AllPanelsOff();
};

} // namespace vorrel

#pragma once

#include "engine/ui/rect_transform.h"
#include "game/core/singleton_behaviour.h"

namespace vorrel {

class HeadController;

/// The first play's five steps: move, jump, run as a human, attack and stick the neck. Each is ticked off as the
/// player does it. Until the last is done, destruction fills no thrill and the disaster letter is hidden.
class TutorialManager : public SingletonBehaviour<TutorialManager> {
public:
    enum Step { Move, Jump, Human, Attack, Neck };

    Ref<RectTransform> content;               ///< The step list, which scrolls up as steps are ticked.
    float h = 95.0f;                          ///< The scroll for each step, in canvas units.
    float duration = 1.0f;                    ///< Seconds for each scroll.
    std::vector<Ref<SceneObject>> CheckMarks; ///< One for each step, in order.

    static bool IsPlayingTutorial();

    /// Ticks the step that is being watched.
    void Next();

    /// Ticks the step only when it is the one being watched; a step outside the list does nothing.
    void Clear(int index);

    int CurrentIndex() const { return currentIndex; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine Opening();
    bool IsDone() const;
    void TutorialDone();

    bool _IsPlayingTutorial = false;
    int currentIndex = -1;
    Ref<HeadController> head;
    Ref<SceneObject> hitBox;
    Vec3 firstPosition;
    float humanTime = 0.0f;
    float stuckTime = 0.0f;
};

} // namespace vorrel

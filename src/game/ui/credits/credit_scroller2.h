#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Rolls the credits from top to bottom in real time, with a title first and the end buttons a little after the
/// roll starts; it can go five times as fast. In the scene "Credits" it starts by itself.
class CreditScroller2 : public UpdateFromEx {
public:
    Ref<ScrollView> scrollbar; ///< Its position runs from 1 at the top to 0 at the end.
    float speed = 0.02f;       ///< Of the whole roll, per second.
    Ref<SceneObject> ButtonParent;
    Ref<SceneObject> title;
    float wait = 3.0f;       ///< Seconds for which the title shows first, outside the credits scene.
    float waitTitle = 1.0f;  ///< From the roll's start until the title goes.
    float waitButton = 2.0f; ///< From then until the end buttons come.
    Ref<SceneObject> hospitalImage;
    Ref<CanvasGroup> thankYou;
    Ref<CanvasGroup> canvasGroup;

    void StartCredit();
    void ChangeSpeed();
    void PlayBGM();

    bool IsStarted() const { return isStarted; }
    bool IsFinished() const { return isFin; }
    float Position() const { return currentValue; }

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    Routine Roll();
    void ShowPosition();

    float currentValue = 1.0f;
    bool isFast = false;
    bool isStarted = false;
    bool isFin = false;
};

/// Puts the credit entries after the first `startIndex` in order of their names, leaving the last where it is, and
/// stacks the list again from the top.
class CreditsSort : public Component {
public:
    Ref<SceneObject> targetParent;
    int startIndex = 0;

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel

#pragma once

#include "engine/scene/scene_object.h"
#include "kits/tween/tween.h"

namespace vorrel {

/// Slides an interface element in when it is shown and out before it is deactivated, in real time.
/// While the game is paused it switches at once.
class UIAnimation : public Component {
public:
    Vec3 move; ///< From where it rests, as read at the first SetActive, to where it hides.
    bool scaleChange = false;
    Vec3 scale; ///< When hidden.
    float duration = 0.3f;
    Ease ease = Ease::InOutBack;

    /// A hide runs to its end: showing the element meanwhile does nothing.
    void SetActive(bool active);
    void Change();
    bool IsActive() const { return Object().IsActiveSelf(); }

private:
    void Setup();
    void Activate();
    void Disactivate();
    bool SwitchesAtOnce() const;
    void Put(bool isShown);
    Tween& Slide(bool isShown);

    Vec3 originalLocalPosition;
    Vec3 moveLocalPosition;
    bool setupDone = false;
    Ref<Tween> tweenerClose;
};

} // namespace vorrel

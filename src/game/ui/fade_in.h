#pragma once

#include "engine/scene/scene_object.h"
#include "kits/tween/tween.h"

namespace vorrel {

/// Covers the screen with the image on its object and lets the scene show through, also while the game is paused.
class FadeIn : public Component {
public:
    float duration = 5.0f; ///< Real seconds.

    void FadeInStart();

protected:
    void OnCreated() override { FadeInStart(); }

private:
    Ref<Tween> fade;
};

} // namespace vorrel

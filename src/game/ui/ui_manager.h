#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/singleton_behaviour.h"
#include "game/ui/fade_in.h"
#include "game/ui/ui_animation.h"
#include "kits/health_bar/health_bar.h"

namespace vorrel {

/// On the canvas of a city scene's HUD: the rest of the game reaches the HUD's elements through it.
class UIManager : public SingletonSerializedBehaviour<UIManager> {
public:
    Ref<Image> ShotTargetImage; ///< The neck's aim mark. It starts in the middle of the screen.
    Ref<HealthBar> HPBar;
    Ref<UIAnimation> ThirilLevel;
    Ref<vorrel::FadeIn> FadeIn;

    // Hidden when the HUD is created.
    Ref<UIAnimation> DiedPanel;
    Ref<UIAnimation> CamDistanceButton;

    /// Shows or hides the whole HUD, if the scene has one.
    static void CanvasEnabled(bool enabled);

protected:
    void OnCreated() override;
};

} // namespace vorrel

#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/singleton_behaviour.h"
#include "game/ui/fade_in.h"
#include "game/ui/menus/selectable_button_parent.h"
#include "game/ui/ui_animation.h"
#include "game/world/zone_type.h"
#include "kits/health_bar/health_bar.h"

#include <map>

namespace vorrel {

/// On the canvas of a city scene's HUD: the rest of the game reaches the HUD's elements through it.
class UIManager : public SingletonSerializedBehaviour<UIManager> {
public:
    Ref<SelectableButtonParent> MenuParent; ///< The pause menu.
    Ref<UIAnimation> TutorialPanel;
    Ref<Image> ShotTargetImage; ///< The neck's aim mark. It starts in the middle of the screen.
    Ref<Image> ShotAimDot;      ///< Optional: stays in the middle while the aim mark sits on a target beside it.
    Ref<HealthBar> HPBar;
    Ref<UIAnimation> ThirilLevel;
    Ref<Image> UnequipTimer;
    Ref<Image> BeamChargeRing; ///< Optional: about the aim mark, filled as the antler beam charges.
    Ref<vorrel::FadeIn> FadeIn;

    // Hidden when the HUD is created.
    Ref<SceneObject> EnemyEditorParent;
    Ref<UIAnimation> DiedPanel;
    Ref<UIAnimation> EnemyEditorVoice; ///< Says that the enemy editor is still locked.
    Ref<UIAnimation> TargetRobo;
    Ref<UIAnimation> JumpButton;   ///< Optional: shown on the rides that jump.
    Ref<UIAnimation> UpDownButton; ///< Optional: shown on the rides that fly.
    Ref<UIAnimation> CamDistanceButton;
    Ref<UIAnimation> CautionZone_Reset; ///< Warns that entering leaves the city.
    Ref<UIAnimation> CautionZone_Dog;
    Ref<UIAnimation> WaitProduct;         ///< Explains the time portal.
    Ref<UIAnimation> WeaponSaveButton;    ///< The death panel's retry that keeps the weapons, for a video.
    Ref<SceneObject> MissileTargetParent; ///< Only its children, the target marks, are hidden.

    /// What Mount does, for each zone in which it does something.
    std::map<ZoneType, Ref<SceneObject>> zonePrompts;

    /// Shows or hides the whole HUD, if the scene has one.
    static void CanvasEnabled(bool enabled);

    /// The player has entered a zone, or with false and Other has left them all.
    void ZoneButtonActive(bool active, ZoneType zone);

protected:
    void OnCreated() override;

private:
    void ShowZonePrompt(ZoneType zone);
};

} // namespace vorrel

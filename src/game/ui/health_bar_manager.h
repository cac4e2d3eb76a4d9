#pragma once

#include "game/core/singleton_behaviour.h"
#include "kits/health_bar/damage_text_manager.h"
#include "kits/health_bar/health_bar.h"

namespace vorrel {

/// Floats a health bar and the damage over whatever has just been hit, from a small pool of bars.
class HealthBarManager : public SingletonBehaviour<HealthBarManager> {
public:
    Template healthBarTemplate; ///< With a ScreenFollower on its root and a HealthBar within.
    Ref<DamageTextManager> damageTextManager;
    float displayTime = 0.2f; ///< Game seconds after a hit that leaves the target alive.
    int objectPoolLength = 5;
    std::vector<Ref<SceneObject>> keepClearOf; ///< The HUD's panels, which no bar may go under.

    /// `hp` is 0..100; at 0 the target's bar goes at once, since its owner is down. A negative damage shows no
    /// number. It does nothing in a scene without a manager.
    static void DisplayHealthBar(SceneObject& target, int hp, float damage, bool isEnemy);

protected:
    void OnFirstFrame() override;

private:
    struct Slot {
        Ref<SceneObject> root;
        Ref<HealthBar> bar;
        Ref<SceneObject> currentDisplayTarget;
        float displayTimeCounter = 0.0f;
        RoutineHandle countDown;

        bool IsShowing() const { return root->IsActiveSelf(); }
    };

    void Show(SceneObject& target, int hp);
    Routine CountDown(Slot& slot);
    static void Hide(Slot& slot);

    std::vector<Slot> pool;
};

} // namespace vorrel

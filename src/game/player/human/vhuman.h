#pragma once

#include "engine/animation/animator.h"
#include "game/core/update_from_ex.h"
#include "game/player/vstate.h"

namespace vorrel {

class Rigidbody;
class Collider;

/// The player's human body: its attack, its greeting and dance, and the switch between following the deer and
/// moving by itself.
class VHuman : public UpdateFromEx {
public:
    /// A greeting or dance runs; until it ends the human form cannot be left.
    bool IsPlayingAnim = false;

    Ref<vorrel::Animator> Animator;   ///< Found on first use unless set.
    Ref<vorrel::Rigidbody> Rigidbody; ///< Found on first use unless set. The jet pack pushes it.
    Ref<Collider> body;               ///< Meets the world only while the human form is active.
    Ref<SceneObject> look;            ///< Shown in the human form only, as the deer's skins are in the others.

    void Attack();
    void Greet();
    void Dance();

    /// Simulated and solid while active; while not, it follows the deer and touches nothing.
    void Activate(bool activate);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    /// Turns the deer human first when it has to; false where no greeting is possible.
    bool CanAnimCheck();
    void ShowLook(VSTATE state);
};

/// On the states of the human's animator that end a greeting or a dance.
class VHumanBehaviour : public AnimatorStateHook {
public:
    void OnStateEnter(vorrel::Animator&) override;
};

} // namespace vorrel

#pragma once

#include "engine/base/event.h"
#include "game/core/update_from_ex.h"
#include "game/player/vstate.h"

namespace vorrel {

struct Beam {
    Ref<SceneObject> lightning; ///< The visible charge.
};

/// The deer's own attack: it kicks for as long as the button is held. In space it charges the antler beam instead.
class VAttack : public UpdateFromEx {
public:
    Ref<Collider> InAttackCollider;      ///< On while the button is held.
    std::array<Beam, 2> BeamList;        ///< Charging, and fully charged.
    float for2chargeTime = 1.0f;         ///< Seconds to the full charge.
    Ref<SceneObject> beamStartTransform; ///< Where the beam's shots start.

    /// Raised by index from the attack's animator states.
    std::vector<Event<>> EffectEventList;

    void GetButtonDown_Attack();

    /// A jump ends the kicking, but not a charge.
    void GetButtonUp_Attack(bool isJump);

    /// Leaving the human form ends what the human was doing.
    void StateChanged(VSTATE state);

    void UpdateMe() override;

private:
    void StartBeam();
    void FinishBeam();
    void Shoot(bool isBig);

    float chargeStartedTime = 0.0f;
    float lastFiredTime = 0.0f;
    bool isShooting = false;
};

} // namespace vorrel

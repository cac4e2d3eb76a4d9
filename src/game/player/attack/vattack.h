#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "game/core/update_from_ex.h"
#include "game/player/vstate.h"

namespace vorrel {

class Image;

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
    AudioClipPtr chargedSound;           ///< Plays as the charge becomes full, so that a player knows to let go.

    /// Degrees from the middle of the view within which a shot flies to the middle of a member of the police
    /// rather than to the aim's far point: across, and above and below the aim. The small ones stand well under
    /// a level view, so that below is the wider.
    float aimHelpAcross = 6.0f;
    float aimHelpAbove = 5.0f;
    float aimHelpBelow = 16.0f;

    /// Raised by index from the attack's animator states.
    std::vector<Event<>> EffectEventList;

    void GetButtonDown_Attack();

    /// A jump ends the kicking, but not a charge.
    void GetButtonUp_Attack(bool isJump);

    /// Leaving the human form ends what the human was doing.
    void StateChanged(VSTATE state);

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void StartBeam();
    void FinishBeam();
    void Shoot(bool isBig);
    /// Where a shot from the antlers goes: the member of the police nearest the middle of the view within the aim's
    /// help, else what the middle of the view meets, else the aim's far point.
    Vec3 ShotTarget(const SceneObject& farPoint) const;
    void ShowCharge(float share);

    Ref<Image> chargeRing; ///< The HUD's ring about the aim mark that fills as the charge grows.

    float chargeStartedTime = 0.0f;
    float lastFiredTime = 0.0f;
    bool isShooting = false;
};

} // namespace vorrel

#pragma once

#include "engine/physics/rigidbody.h"
#include "game/player/human/third_person_ability.h"

namespace vorrel::TalvexController {

/// Jumps while the game's Jump is held on the ground, and lets the stick steer the body in the air.
class JumpAbility : public ThirdPersonAbility {
public:
    float jumpPower = 6.0f;   ///< Upward m/s; the jump boosters write theirs.
    float speedOnJump = 7.0f; ///< Forward m/s of a running jump.
    float force = 50000.0f;   ///< Scale of the steering in the air.
    ForceMode forceMode = ForceMode::Force;

    JumpAbility();

    /// Upward at `power` m/s, with the sound of a jump.
    void DoJump(float power);
    void AddVelocityToJump();

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    bool TryExitAbility() override;
    void OnExitAbility() override;
    std::string GetEnterState() override { return m_EnterState; }
    void UpdateMe() override;
};

} // namespace vorrel::TalvexController

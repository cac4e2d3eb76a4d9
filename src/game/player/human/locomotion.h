#pragma once

#include "game/player/human/third_person_ability.h"

namespace vorrel::TalvexController {

/// Walking and running on the ground. It turns the body towards the stick; the speed comes from the animation.
class Locomotion : public ThirdPersonAbility {
public:
    float m_StationaryTurnSpeed = 180.0f; ///< Degrees per second per radian of turn.
    float m_MovingTurnSpeed = 360.0f;

    Locomotion();

    bool TryEnterAbility() override;
    bool TryExitAbility() override;
    void FixedUpdateAbility() override;

private:
    float m_TurnAmount = 0.0f;
    float m_ForwardAmount = 0.0f;
};

} // namespace vorrel::TalvexController

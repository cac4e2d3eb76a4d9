#pragma once

#include "game/player/human/third_person_ability.h"

namespace vorrel::TalvexController {

/// A forward roll on the ground, at a speed of its own, with the capsule halved.
class RollAbility : public ThirdPersonAbility {
public:
    float speedOnRolling = 8.0f; ///< m/s.
    std::string m_InputName = "Fire3";

    RollAbility();

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    bool TryExitAbility() override;
    void OnExitAbility() override;
};

} // namespace vorrel::TalvexController

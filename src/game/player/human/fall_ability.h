#pragma once

#include "game/player/human/third_person_ability.h"

namespace vorrel::TalvexController {

/// Falling, and landing hard when the fall was fast.
class FallAbility : public ThirdPersonAbility {
public:
    float m_VerticalSpeedToHardLand = -13.0f; ///< m/s; this fast or faster lands hard.
    std::string m_HardLandState = "Air.Hard Landing";
    bool isHardLand = false;

    FallAbility();

    bool TryEnterAbility() override;
    bool TryExitAbility() override;
    void OnExitAbility() override;
};

} // namespace vorrel::TalvexController

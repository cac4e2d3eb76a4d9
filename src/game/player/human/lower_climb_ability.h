#pragma once

#include "game/player/human/third_person_abstract_climbing.h"

namespace vorrel::TalvexController::ClimbingSystem {

/// Pulls up onto a waist-high obstacle: in the air by itself, on the ground with a press of Jump.
class LowerClimbAbility : public ThirdPersonAbstractClimbing {
public:
    std::string m_InputName = "Jump";

    LowerClimbAbility();

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
};

} // namespace vorrel::TalvexController::ClimbingSystem

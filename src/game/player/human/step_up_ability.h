#pragma once

#include "game/player/human/third_person_abstract_climbing.h"

namespace vorrel::TalvexController::ClimbingSystem {

/// Steps onto a low obstacle ahead while on the ground; the lift comes from the clip.
class StepUpAbility : public ThirdPersonAbstractClimbing {
public:
    StepUpAbility();

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
};

} // namespace vorrel::TalvexController::ClimbingSystem

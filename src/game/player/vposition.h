#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Keeps the deer's body, its ragdoll and the human body in one place: whichever is in charge takes the others along.
class VPosition : public UpdateFromEx {
public:
    void UpdateMe() override;
};

} // namespace vorrel

#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Keeps the deer's body and its ragdoll in one place: whichever is in charge takes the other along.
class VPosition : public UpdateFromEx {
public:
    void UpdateMe() override;
};

} // namespace vorrel

#pragma once

#include "kits/ik/look_at_ik.h"

namespace vorrel {

/// Turns a character's head after the deer. Without a deer in the scene it switches itself off.
class LookAtDeer : public LookAtIk {
protected:
    void OnFirstFrame() override;
};

} // namespace vorrel

#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Reveals the debug weapons when a secret run of arrow keys or D-pad presses is entered.
class DebugObject : public UpdateFromEx {
public:
    Ref<SceneObject> Weapons; ///< Optional.
    int kcnt = 0;             ///< How often the run has been completed.

    void UpdateMe() override;

private:
    std::size_t cmdSeq = 0; ///< Keys matched so far.
};

} // namespace vorrel

#pragma once

#include "kits/ik/adjusted_bone.h"

namespace vorrel {

/// Bends a chain of bones until its tip is as near to a target as it can get, by cyclic coordinate descent.
class ChainIk : public Component {
public:
    std::vector<AdjustedBone> bones; ///< Each below the one before. The last is the tip and does not turn.
    Ref<SceneObject> target;
    int iterations = 8;

protected:
    void OnSolveIk() override;
};

} // namespace vorrel

#pragma once

#include "kits/ik/adjusted_bone.h"

namespace vorrel {

/// Turns a few bones, such as a neck and a head, towards a target. It sits on the body, whose +Z they face at rest.
/// While it is inactive, or has no target, they ease back to their animation.
class LookAtIk : public Component {
public:
    std::vector<AdjustedBone> bones; ///< Parents first. They share the turn evenly, and the last one holds the eyes.
    Ref<SceneObject> target;
    bool active = true;
    float weight = 1.0f;
    float limit = 80.0f;  ///< The widest turn, in degrees.
    float agility = 8.0f; ///< The rate, per second, at which it catches up.

protected:
    void OnSolveIk() override;

private:
    Quat WantedTurn(const Vec3& eyes) const;

    Quat turn; ///< In the body's frame.
};

} // namespace vorrel

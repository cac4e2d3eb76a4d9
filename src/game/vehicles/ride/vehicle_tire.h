#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Lays a car's tyres flat, as the cars of the future hover on them.
class VehicleTire : public Component {
public:
    std::vector<Ref<SceneObject>> Tires; ///< Unless set, every child of the object.
    static constexpr float TargetAngle = -70.0f;
    static constexpr float duration = 1.0f; ///< Seconds of the tweened turn.

    void ChangeTire_SF(bool withTween);

    /// Does the same as ChangeTire_SF.
    /// Named by the design; nothing in the game calls it yet.
    void ChangeTire_Normal(bool withTween) { ChangeTire_SF(withTween); }

private:
    std::vector<SceneObject*> TireObjects() const;
};

} // namespace vorrel

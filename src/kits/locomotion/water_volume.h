#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// A round pool of water whose surface lies at its object's height: an animal whose feet are in it swims.
class WaterVolume : public Component {
public:
    float radius = 5.0f; ///< Metres.
    float depth = 2.0f;  ///< Metres below the surface that still count as in the water.

    float Surface() const { return Object().Position().y; }
    bool Holds(const Vec3& point) const;

    /// The enabled pool that holds the point, or null.
    static const WaterVolume* At(const Vec3& point);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vorrel

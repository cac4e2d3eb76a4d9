#pragma once

#include "game/ui/scene_components/underwater_effect.h"

#include <vector>

namespace vorrel {

/// Water that a camera can dip into: below `surface`, within `reach` metres of `centre` on the map (a circle, or a
/// square when `isSquare`), or beyond that reach when `isAround`, as the sea round an island.
struct WaterBody {
    Vec2 centre; ///< On the map: (x, z).
    float reach = 0.0f;
    float surface = 0.0f;
    bool isSquare = false;
    bool isAround = false;

    bool Covers(const Vec3& point) const;
};

/// Switches the effect on while the camera that it sits on is under any of the waters, and off above them.
class UnderwaterSwitch : public Component {
public:
    Ref<UnderwaterEffect> effect;
    std::vector<WaterBody> waters;

protected:
    /// Where rigs place their cameras, so the camera stands where it will be drawn; at worst the effect follows it
    /// through the surface a frame late.
    void OnPresent() override;
};

} // namespace vorrel

#pragma once

#include "engine/render/material.h"
#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {

/// The city's night look: which lights are up, and what the buildings' lit parts give off.
class CityNight : public UpdateFromEx {
public:
    std::vector<MaterialPtr> BuildingMaterials;
    Color dayEmissiveColor = Color::Black();
    Color nightEmissiveColor = Color::Black();
    Ref<SceneObject> dayLight;   ///< Shown by day only.
    Ref<SceneObject> nightLight; ///< Shown at night only.
    bool isNight = false;

    void ChangeNight(bool night);
    void ChangeNight() { ChangeNight(!isNight); }

protected:
    /// The materials are shared, so they are left in their day look.
    void OnDestroyed() override { ChangeNight(false); }
};

/// Puts the city into its night look when the clock passes dusk, and back at dawn.
class CityLightsClock : public UpdateFromEx {
public:
    Ref<CityNight> city;
    int duskMinute = 19 * 60 + 30; ///< Of the day: when the sky has half darkened.
    int dawnMinute = 5 * 60;

    void UpdateMe() override;
};

} // namespace vorrel

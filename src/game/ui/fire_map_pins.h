#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class DeerMapPosition;

/// Pins every fire that burns on the map, so that a burning house can be found from anywhere in the city. A pin grows
/// with its fire, from `smallest` when it breaks out to its full size when the fire can grow no more, so that the map
/// shows how long it has burnt. Fires beyond the number of pins go unpinned until others are out.
class FireMapPins : public UpdateFromEx {
public:
    float smallest = 0.6f; ///< Of a pin's size, for a fire that has just broken out.

    Ref<DeerMapPosition> map;           ///< Places the pins.
    std::vector<Ref<SceneObject>> pins; ///< On the map's picture, each with a RectTransform.

    void UpdateMe() override;
};

} // namespace vorrel

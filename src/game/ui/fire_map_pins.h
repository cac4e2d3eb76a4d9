#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class DeerMapPosition;

/// Pins every fire that burns on the map, so that a burning house can be found from anywhere in the city. Fires
/// beyond the number of pins go unpinned until others are out.
class FireMapPins : public UpdateFromEx {
public:
    Ref<DeerMapPosition> map;           ///< Places the pins.
    std::vector<Ref<SceneObject>> pins; ///< On the map's picture, each with a RectTransform.

    void UpdateMe() override;
};

} // namespace vorrel

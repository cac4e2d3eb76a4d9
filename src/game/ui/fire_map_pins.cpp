/*
 * Deals the pins out afresh each update: fires take them in list order, and the pins left over are
 * hidden.
 */
#include "game/ui/fire_map_pins.h"

#include "game/ui/deer_map_position.h"
#include "game/world/fires/fire.h"
#include "game/world/fires/fire_manager.h"

namespace vorrel {

void FireMapPins::UpdateMe()
{
    std::size_t shown = 0;
    if (map) {
        for (const Ref<Fire>& fire : FireManager::Fires()) {
            if (shown == pins.size())
                break;
            if (!fire)
                continue;
            if (SceneObject* pin = pins[shown++].Get()) {
                pin->Get<RectTransform>()->SetAnchoredPosition(map->OnCanvas(fire->Object().Position()));
                // Runs from 0 at size 1 to 1 at maxSize; halfway, with smallest at 0.6, the scale
                // is 0.8.
                const float grown = std::clamp((fire->fireSize - 1.0f) / (Fire::maxSize - 1.0f), 0.0f, 1.0f);
                pin->SetLocalScale(Vec3(Lerp(smallest, 1.0f, grown)));
                pin->SetActive(true);
            }
        }
    }
    // Without a map, shown stays 0 and every pin is hidden.
    for (std::size_t i = shown; i < pins.size(); ++i) {
        if (pins[i])
            pins[i]->SetActive(false);
    }
}

} // namespace vorrel

#pragma once

#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel::plates {

class SwitchTimeTravel;

/// Shows the way to open the portal. Once the beaten dog lies somewhere to be carried, the signs of the dog's plate
/// show (a beam of light over it and its pin on the map); once the dog's plate is down, those of the deer's plate
/// take over. Every sign goes once the portal is open.
class PortalGuide : public UpdateFromEx {
public:
    Ref<SwitchTimeTravel> portal;
    std::vector<Ref<SceneObject>> dogPlateSigns;
    std::vector<Ref<SceneObject>> deerPlateSigns;
    float lookInterval = 0.5f; ///< Seconds between two looks for the dog's body.

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void Show(bool dogPlate, bool deerPlate) const;

    float timeleft = 0;
};

} // namespace vorrel::plates

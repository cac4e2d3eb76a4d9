#pragma once

#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel::plates {

class SwitchTimeTravel;

/// Shows the way to open the portal and then through it. Once the beaten dog lies somewhere to be carried, the signs
/// of the dog's plate show (a beam of light over it and its pin on the map); once the dog's plate is down, those of
/// the deer's plate take over. Once the portal stands open, on that day or on any later one, the plates' signs go
/// and the portal's own show, since its plates then do nothing and only a walk into the ring travels.
class PortalGuide : public UpdateFromEx {
public:
    Ref<SwitchTimeTravel> portal;
    std::vector<Ref<SceneObject>> dogPlateSigns;
    std::vector<Ref<SceneObject>> deerPlateSigns;
    std::vector<Ref<SceneObject>> portalSigns;
    float lookInterval = 0.5f; ///< Seconds between two looks for the dog's body.

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void Show(bool dogPlate, bool deerPlate, bool isOpen) const;

    float timeleft = 0;
};

} // namespace vorrel::plates

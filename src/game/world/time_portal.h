#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// The opening of the time portal: the player who steps in travels to the other era, once the portal is open.
class TimePortal : public Component {
public:
    /// The present's portal opens only when its plates have opened it; the future's is always open.
    bool needsOpening = true;

    bool IsOpen() const;

protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vorrel

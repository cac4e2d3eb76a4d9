#pragma once

#include "game/player/equipment/grabbable.h"

namespace vorrel {

class NPCRoot;

/// A townsperson whom the human form can pick up by any limb and carry, as one trapped by a fire is carried out of
/// it. The body hangs limp while it is held, and the knocks of being carried over a hedge neither hurt nor spark; it
/// gets up where it is let go, unless it has died meanwhile.
class CarriedBody : public Grabbable {
public:
    Ref<NPCRoot> npc; ///< Found on its object when unset.

    void GrabbedStart() override;
    void GrabbedFinish() override;

protected:
    void OnCreated() override;

private:
    float toughness = 0.0f; ///< The body's own, while it is held.
    bool isHeld = false;
};

} // namespace vorrel

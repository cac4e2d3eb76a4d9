#pragma once

#include "game/player/equipment/grabbable.h"

namespace vorrel {

class NPCRoot;

/// A townsperson whom the human form can pick up by any limb and carry, as one trapped by a fire is carried out of
/// it. The body hangs limp while it is held, and gets up where it is let go, unless it has died meanwhile.
class CarriedBody : public Grabbable {
public:
    Ref<NPCRoot> npc; ///< Found on its object when unset.

    void GrabbedStart() override;
    void GrabbedFinish() override;

protected:
    void OnCreated() override;
};

} // namespace vorrel

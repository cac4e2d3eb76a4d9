#pragma once

#include "game/core/update_from_ex.h"
#include "kits/puppet/puppet.h"

namespace vorrel {

/// Keeps a character's ragdoll out of the simulation while nothing that could knock it is near, so that a standing
/// crowd costs next to nothing; within reach of the deer its limbs take part and can be run into.
class NPCBodyWaker : public UpdateFromEx {
public:
    static constexpr float checkInterval = 0.2f; ///< Game seconds between looks.

    Ref<Puppet> puppet;
    float wakeDistance = 7.0f; ///< Metres from the deer, beyond the character's own size.

    void UpdateMe() override;

private:
    float untilCheck = 0.0f;
};

} // namespace vorrel

#pragma once

#include "engine/particles/particle_system.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Water: a fire that stays in its trigger shrinks.
class FireVanisher : public UpdateFromEx {
public:
    static constexpr float volumePerSecond = 1.5f; ///< Of fire size.

    Ref<ParticleSystem> stream; ///< Optional: a hose's volume is wet only while its water plays.

protected:
    void OnTriggerStay(Collider& other) override;
};

} // namespace vorrel

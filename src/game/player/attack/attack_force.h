#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// On a trigger: knocks away every loose body that enters it.
class AttackForce : public UpdateFromEx {
public:
    float _forcePower = 0.0f;  ///< In newton-seconds.
    float _forceHeight = 0.0f; ///< The upward push, as a part of the outward one.
    float _torquePower = 0.0f;
    float fastestKick = 16.0f; ///< In m/s, so that a can does not leave the island.

protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vorrel

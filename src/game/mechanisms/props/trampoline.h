#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Throws whatever lands on it back up along its own up: deer, ragdolls, crates.
class Trampoline : public UpdateFromEx {
public:
    float force = 100.0f; ///< Newtons per kilogram of what lands, for one step.

protected:
    void OnCollisionEnter(const Collision& collision) override
    {
        if (Rigidbody* body = collision.other.Body())
            body->AddForce(Object().Up() * (force * body->Mass()));
    }
};

} // namespace vorrel

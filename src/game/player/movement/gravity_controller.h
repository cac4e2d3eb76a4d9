#pragma once

#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Gives the Rigidbody on its object a gravity of its own, in place of the engine's.
class GravityController : public UpdateFromEx {
public:
    Vec3 localGravity; ///< In m/s².

    void FixedUpdateMe() override { rb->AddForce(localGravity, ForceMode::Acceleration); }

protected:
    void OnCreated() override
    {
        order = ApplicationUpdateOrder::GravityController;
        rb = Object().Get<Rigidbody>();
        rb->SetUseGravity(false);
    }

private:
    Ref<Rigidbody> rb;
};

} // namespace vorrel

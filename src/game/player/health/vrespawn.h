#pragma once

#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// A developer's aid: Right Shift puts the Rigidbody on its object back where it started, at rest.
class VRespawn : public UpdateFromEx {
public:
    void UpdateMe() override
    {
        if (!Input().KeyState(Key::RightShift).wentDown)
            return;
        Rigidbody& body = *Object().Get<Rigidbody>();
        body.SetVelocity({});
        body.SetAngularVelocity({});
        Object().SetPosition(initialPosition);
    }

protected:
    void OnFirstFrame() override { initialPosition = Object().Position(); }

private:
    Vec3 initialPosition;
};

} // namespace vorrel

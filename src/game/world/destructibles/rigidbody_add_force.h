#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Sets a piece of debris spinning when it starts.
class RigidbodyAddForce : public UpdateFromEx {
protected:
    void OnCreated() override { order = ApplicationUpdateOrder::RigidbodyAddForce; }
    void OnFirstFrame() override;
};

/// Throws a piece of debris up and backwards, spinning, and hides it after a while.
class RigidBodyAddForceCustom : public UpdateFromEx {
public:
    float destroyTime = 3.0f;
    Ref<SceneObject> destroyObject; ///< Its own object unless set.

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel

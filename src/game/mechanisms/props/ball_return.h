#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace vorrel {

/// A goal's net: a ball that rolls into this object's trigger volume is put back on its spot, still, so that play
/// starts again from the middle.
class BallReturn : public Component {
public:
    Ref<Rigidbody> ball;
    Ref<SceneObject> spot; ///< Where the ball comes back to.

protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vorrel

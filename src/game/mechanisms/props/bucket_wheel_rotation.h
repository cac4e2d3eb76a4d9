#pragma once

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace vorrel {

/// A digger's bucket wheel: turns backwards about its own X, 25 degrees a second at `speed` 1. It sets the whole
/// local rotation, so the wheel's object should carry no other turn.
class BucketWheelRotation : public Component {
public:
    float speed = 1.0f;
    float angle = 0.0f; ///< Degrees turned since it started.

protected:
    void OnFrame() override
    {
        angle += Time().Delta() * speed * -degreesPerSecond;
        Object().SetLocalEulerAngles({angle, 0, 0});
    }

private:
    static constexpr float degreesPerSecond = 25.0f;
};

} // namespace vorrel

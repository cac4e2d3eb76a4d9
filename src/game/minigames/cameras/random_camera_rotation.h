#pragma once

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace vorrel {

/// Circles the world's origin by itself about the vertical, looking at it.
class RandomCameraRotation : public Component {
public:
    float speed = 0.0f; ///< Degrees a second; positive turns clockwise seen from above.

protected:
    void OnLateFrame() override
    {
        Object().SetPosition(Yaw(speed * Time().Delta()) * Object().Position());
        if (Length(Object().Position()) > 0.0f)
            Object().SetRotation(LookRotation(-Object().Position()));
    }
};

} // namespace vorrel

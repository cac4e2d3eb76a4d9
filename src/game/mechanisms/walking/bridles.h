#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel::strida {

class StridaStepper5;

/// Leads a walker towards its own place and turns it to its own rotation, at the walker's own height target.
class StridaBridle1 : public UpdateFromEx {
public:
    Ref<StridaStepper5> stridaStepper5;
    float distanceToSpeed = 1;
    float maxSpeed = 1; ///< The longest lead ahead of the walker.
    bool dbgRotation = false;
    Vec3 oldTransform;

    void FixedUpdateMe() override;
};

/// Keeps an object hovering `radius` above the ground under this one, closing in at `mixSpeed` a second.
class SphericBridle : public Component {
public:
    float radius = 0;
    float mixSpeed = 2;
    Ref<SceneObject> guided;

protected:
    void OnStep() override;
};

} // namespace vorrel::strida

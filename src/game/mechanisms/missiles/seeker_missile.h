#pragma once

#include "engine/animation/curve.h"
#include "engine/base/event.h"
#include "game/core/update_from_ex.h"

namespace vorrel {
class Rigidbody;
}

namespace vorrel::kestro {

/// A simple seeker that always chases the first active object tagged "Ennemy". It turns its velocity toward the
/// target and never speeds up: whatever launches it gives it its speed.
class SeekerMissile3D2 : public UpdateFromEx {
public:
    static constexpr const char* targetTag = "Ennemy";

    float lifetime = 5; ///< Seconds; 0 or less lives on.
    float searchRange = 10;
    int searchAngle = 90; ///< Degrees of the cone ahead, both sides together.
    bool targetLoss = true;
    float guidanceIntensity = 5;
    Curve<float> distanceInfluence{{{0, 1}}}; ///< By 1 - distance / range.
    Vec3 targetOffset;

    Ref<SceneObject> target;
    float targetDistance = 0;
    Event<SceneObject&> newTarget;
    Event<> targetLost;

    /// The first active object with the tag, which becomes the target at its present distance; none without one.
    SceneObject* findTarget();
    /// Whether a point lies nearer than the target distance and inside the cone ahead.
    bool inRange(const Vec3& point) const;
    void steer();
    void FixedUpdateMe() override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Ref<Rigidbody> body;
};

} // namespace vorrel::kestro

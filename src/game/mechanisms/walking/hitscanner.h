#pragma once

#include "engine/math/ray.h"
#include "engine/physics/queries.h"
#include "game/mechanisms/walking/ordered_tick.h"
#include "game/mechanisms/walking/startables.h"

#include <optional>

namespace vorrel::strida {

class FocusGrabber;

/// Casts an aiming ray every frame and keeps the nearest valid hit; an aim marker shows it.
class Hitscanner : public OrderedComponent {
public:
    Hitscanner();

    bool hitFound = false;
    RaycastHit raycastHit; ///< The last valid hit, kept while later frames find none.
    Vec3 origin;
    Vec3 direction{1, 0, 0}; ///< In the scanner's space.
    Ref<SceneObject> aim;
    LayerMask layer = LayerMask::All();
    bool ignoreBackSurface = true;
    float maxDetectDistance = 300;
    int bufferSize = 10;
    std::vector<RaycastHit> buffer;
    bool resetMaxFoundHits = false;
    int maxFoundHits = 0;
    Ref<SceneObject> hierarchyToIgnore;
    std::vector<Ref<Collider>> collidersToIgnore;

    virtual Ray getRay();
    void addCollisionHierarchyToIgnore(SceneObject& root);
    void tick(float dt) override;

protected:
    void OnEnabled() override;
};

/// Aims along the mouse ray while its grabber holds focus, and along the last such ray otherwise.
class HitscannerMouse : public Hitscanner {
public:
    Ref<FocusGrabber> focusGrabber; ///< The own one when empty.
    Ray lastRay{{}, {}};

    Ray getRay() override;

protected:
    void OnEnabled() override;
};

/// Pushes the body that its scanner last hit, away from the scanner.
class HitCalculator1 : public StartableComponent {
public:
    Ref<Hitscanner> hitscanner; ///< The own one when empty.
    float hitForce = 1;

    void start() override;

protected:
    void OnCreated() override;
};

} // namespace vorrel::strida

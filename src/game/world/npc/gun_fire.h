#pragma once

#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// A gun that stands in a scene and, while switched on, throws a physical bullet along its forward axis at a fixed
/// interval. The bullets are bodies that knock what they meet; they deal no damage of their own.
class GunFire : public UpdateFromEx {
public:
    Template bulletEffect;       ///< A body with a rigid body; it should take itself away after a while.
    float bulletSpeed = 3000.0f; ///< The push on a bullet, in newtons for one physics step.
    float fireInterval = 0.5f;   ///< Seconds of game time between two shots.
    bool isFire = false;
    Ref<SceneObject> shooter; ///< Optional: its bullets pass through the colliders of the one who holds it.

    void UpdateMe() override;

private:
    void Fire();

    float nextTime = 0.0f; ///< Game time of the next shot.
};

/// A machine gun: the same gun, firing from the start.
class MichinGun : public GunFire {
public:
    MichinGun() { isFire = true; }
};

} // namespace vorrel

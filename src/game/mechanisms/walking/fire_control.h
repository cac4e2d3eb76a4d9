#pragma once

#include "engine/base/event.h"
#include "game/mechanisms/walking/startables.h"

namespace vorrel {
class Rigidbody;
}

namespace vorrel::strida {

class FocusGrabber;

/// Fires on a key: the gun's animation, a push back on the body and a muzzle flash.
class FireControl1 : public Component {
public:
    Ref<SceneObject> gun; ///< Carries the gun's animator.
    Template explosion;   ///< The flash, gone after half a second.
    Ref<SceneObject> body;
    std::string key;
    Ref<Rigidbody> bodyRigid;

protected:
    void OnFirstFrame() override;
    void OnStep() override;
    void OnFrame() override;

private:
    void Fire();

    /// A press counts once, however many physics steps its frame has; one in a frame without a step waits for the next.
    std::int64_t firedInFrame = -1;
    bool pressWaiting = false;
};

/// Fires on a button, at most once per cooldown: its effects, its starters and its event list.
class FireControl2 : public Component {
public:
    Ref<FocusGrabber> focusGrabber; ///< The own one when empty.
    bool fireOnClick = false;       ///< Fire on a press only, not while held.
    std::string actionCode = "Fire1";
    float cooldown = 1;
    float curCooldown = 0;
    Ref<SceneObject> effects; ///< The own object when empty.
    StartList collected;
    Event<> fireEvents;

    /// Fires now, if the cooldown allows.
    void beginFire();

protected:
    void OnEnabled() override;
    void OnFrame() override;
};

} // namespace vorrel::strida

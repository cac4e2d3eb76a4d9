#pragma once

#include "game/player/combat/hit_collider.h"

namespace vorrel {

class Animator;

/// Switches the attack volumes on and below its object, as an attack's animation says.
class Fighter : public UpdateFromEx {
public:
    /// Also the volumes below hidden objects, such as a sword that shows only while it is held.
    bool includesHidden = false;

    /// Switches on the volumes whose HitType is among the bits. Ignored until the last start has been ended.
    void OnHitEventStart(int hitEvtValue);
    void OnHitEventEnd();

    /// Binds the two to the animator's clip events "HitStart" and "HitEnd".
    void ListenTo(Animator& animator);

protected:
    void OnCreated() override { order = ApplicationUpdateOrder::Fighter; }
    void OnFirstFrame() override;

private:
    const std::vector<Ref<HitCollider>>& Volumes();

    bool isHitColliderON = true;
    std::vector<Ref<HitCollider>> hitColliders;
};

} // namespace vorrel

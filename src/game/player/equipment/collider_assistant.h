#pragma once

#include "engine/base/event.h"
#include "engine/physics/collider.h"

namespace vorrel {

/// Hands the trigger and collision callbacks of its object's collider to whoever listens, so that a part can watch
/// a volume of its own.
class Collider_Assistant : public Component {
public:
    Event<Collider&> OnTrigEnter, OnTrigStay, OnTrigExit;
    Event<const Collision&> OnCollEnter, OnCollStay, OnCollExit;

    /// Named by the design; nothing in the game calls it yet.
    void Enable_Collider(bool b);
    /// Named by the design; nothing in the game calls it yet.
    void Trigger_Switch(bool b);

protected:
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override { OnTrigEnter(other); }
    void OnTriggerStay(Collider& other) override { OnTrigStay(other); }
    void OnTriggerExit(Collider& other) override { OnTrigExit(other); }
    void OnCollisionEnter(const Collision& collision) override { OnCollEnter(collision); }
    void OnCollisionStay(const Collision& collision) override { OnCollStay(collision); }
    void OnCollisionExit(const Collision& collision) override { OnCollExit(collision); }

private:
    Ref<Collider> this_collider;
};

} // namespace vorrel

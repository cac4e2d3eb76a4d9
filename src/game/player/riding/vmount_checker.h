#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

class AnimalRider;

/// Finds the mountable animals near the player for its rider.
class VMountChecker : public Component {
public:
    Ref<AnimalRider> rider;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace vorrel

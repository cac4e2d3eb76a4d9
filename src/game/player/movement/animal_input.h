#pragma once

#include "game/core/update_from_ex.h"
#include "kits/locomotion/animal_locomotion.h"

namespace vorrel {

/// Steers the AnimalLocomotion on its object by the left stick, as seen from the camera, and rolls it on "Fire3".
class AnimalInput : public UpdateFromEx {
public:
    void UpdateMe() override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    Ref<AnimalLocomotion> animal;
};

} // namespace vorrel

#include "game/mechanisms/props/slave_rotator.h"

#include "engine/time/clock.h"
#include "game/world/destructibles/power_plant.h"
#include "game/world/enemies/enemy_controller.h"

namespace vorrel {

void SlaveRotator::OnFirstFrame()
{
    if (!SlaveParent)
        return;
    for (SceneObject* child : SlaveParent->Children()) {
        if (auto* enemy = child->Get<EnemyController>())
            enemy->SetIsPushing(true);
    }
}

void SlaveRotator::UpdateMe()
{
    if (isStoped)
        return;
    const std::size_t pushers = SlaveParent ? SlaveParent->Children().size() : 0;
    if (pushers == 0) {
        isStoped = true;
        if (PowerPlant* plant = PowerPlant::Instance())
            plant->OFF(Cables);
        return;
    }
    CurrentSpeed = RotationSpeed * float(pushers);
    Object().SetRotation(Euler(CurrentSpeed * Time().Delta()) * Object().Rotation());
}

} // namespace vorrel

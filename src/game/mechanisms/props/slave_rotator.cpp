/*
 * Turns a capstan at a speed set by how many children SlaveParent has. The enemies among them are
 * recorded at the start with their places, and each frame those shoved too far are let go before
 * the children are counted. A count of zero ends the turning and switches the cables off, once.
 */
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
        if (auto* enemy = child->Get<EnemyController>()) {
            enemy->SetIsPushing(true);
            pushers.push_back({*enemy, child->LocalPosition()});
        }
    }
}

void SlaveRotator::UpdateMe()
{
    if (isStoped)
        return;
    LetGoOfThoseOffTheirBars();
    const std::size_t count = SlaveParent ? SlaveParent->Children().size() : 0;
    if (count == 0) {
        isStoped = true;
        if (PowerPlant* plant = PowerPlant::Instance())
            plant->OFF(Cables);
        return;
    }
    // Every child counts, enemy or not: three at 10 degrees a second each make 30.
    CurrentSpeed = RotationSpeed * float(count);
    // Multiplying from the left turns it about the world's axes, not its own.
    Object().SetRotation(Euler(CurrentSpeed * Time().Delta()) * Object().Rotation());
}

void SlaveRotator::LetGoOfThoseOffTheirBars()
{
    for (const Pusher& pusher : pushers) {
        EnemyController* enemy = pusher.enemy.Get();
        if (!enemy || !enemy->IsPushing() || enemy->Object().Parent() != SlaveParent.Get())
            continue;
        // Measured against its place carried round by the turn, so that only a shove counts.
        const Vec3 offset = enemy->Object().Position() - SlaveParent->TransformPoint(pusher.place);
        if (Length(Horizontal(offset)) > barReach)
            enemy->StopPushing();
    }
}

} // namespace vorrel

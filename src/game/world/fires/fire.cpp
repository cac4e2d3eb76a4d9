#include "game/world/fires/fire.h"

#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "game/world/destructibles/object_has_health_bar.h"
#include "game/world/fires/fire_manager.h"
#include "game/world/fires/fireable.h"
#include "game/world/npc/npc_root.h"

namespace vorrel {
namespace {

const Vec3 upright{-90.0f, 0.0f, 0.0f}; ///< The flames' +Z points at the sky.

} // namespace

void Fire::OnFirstFrame()
{
    FireManager::Fires().emplace_back(*this);
}

void Fire::UpdateMe()
{
    fireSize = std::min(fireSize + sizeupSpeed * Time().Delta(), maxSize);
    Object().SetLocalScale(Vec3(fireSize));
    if (!Object().Children().empty())
        Object().Children().front()->SetLocalScale(Vec3(fireSize));
    Object().SetRotation(Euler(upright));
}

void Fire::OnTriggerStay(Collider& other)
{
    if (other.IsTrigger())
        return; // Water, zones and other fires are not burnt.
    const float damage = damegePerSecond * Time().Delta();
    if (auto* health = other.Object().Get<ObjectHasHealthBar>())
        Burn(*health, damage);
    else if (auto* npc = other.Object().GetInParents<NPCRoot>())
        npc->Damage(damage);
}

void Fire::Burn(ObjectHasHealthBar& health, float damage)
{
    std::erase_if(burning, [](const Burning& burnt) { return !burnt.health; });
    auto entry = std::ranges::find(burning, &health, [](const Burning& burnt) { return burnt.health.Get(); });
    if (entry == burning.end())
        entry = burning.insert(burning.end(), {health});
    entry->owed += damage;
    if (entry->owed >= damegePerSecond)
        health.GetDamage(std::exchange(entry->owed, 0.0f));
}

void Fire::Settle(ObjectHasHealthBar& health)
{
    const auto entry = std::ranges::find(burning, &health, [](const Burning& burnt) { return burnt.health.Get(); });
    if (entry == burning.end())
        return;
    const float owed = entry->owed;
    burning.erase(entry);
    if (owed > 0.0f)
        health.GetDamage(owed);
}

void Fire::OnTriggerExit(Collider& other)
{
    if (other.IsTrigger())
        return;
    if (auto* health = other.Object().Get<ObjectHasHealthBar>())
        Settle(*health);
    auto* fireable = other.Object().Get<Fireable>();
    if (!fireable || fireable->fire)
        return;
    FireManager::PopFire(other.ClosestPoint(Object().Position()), &other.Object());
}

void Fire::Water(float volume)
{
    if (isOut)
        return;
    fireSize -= volume;
    if (fireSize > 0.0f)
        return;
    isOut = true;
    FireManager::Forget(*this);
    Object().DestroyLater();
}

void Fire::OnDisabled()
{
    UpdateFromEx::OnDisabled();
    // What it burnt on has broken and been put away with the fire on it: the fire is gone too, and must neither hold
    // the fighter nor stay pinned on the map.
    if (isOut || Object().IsActive() || Scenes().IsUnloading())
        return;
    isOut = true;
    FireManager::Forget(*this);
    Object().DestroyLater();
}

void Fire::OnDestroyed()
{
    // Burnt down with its building rather than put out: a fire that no longer burns must not hold the fighter.
    FireManager::Forget(*this);
    UpdateFromEx::OnDestroyed();
}

} // namespace vorrel

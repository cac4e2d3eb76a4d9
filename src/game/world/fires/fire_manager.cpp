/*
 * Keeps one static list of burning fires for all managers and works on it from whichever manager
 * is the current instance. Each Check purges references to fires that are gone and then hands the
 * front entry to a fighter who is waiting. PopFire is static and reads the prefab from the
 * instance, so it depends on OnCreated having run.
 */
#include "game/world/fires/fire_manager.h"

#include "engine/scene/world.h"
#include "game/world/fires/fire.h"
#include "game/world/fires/fire_building.h"
#include "game/world/fires/fire_fighter.h"
#include "game/world/fires/fireable.h"

namespace vorrel {

void FireManager::OnCreated()
{
    UpdateFromEx::OnCreated();
    instance = this;
}

void FireManager::OnDestroyed()
{
    // A manager that a newer one has replaced must not wipe the list, which the newer one is
    // using.
    if (instance.Get() == this)
        fires.clear(); // The scene's fires go with it.
    UpdateFromEx::OnDestroyed();
}

void FireManager::Forget(const Fire& fire)
{
    std::erase_if(fires, [&fire](const Ref<Fire>& listed) { return !listed || listed.Get() == &fire; });
}

Fire* FireManager::PopFire(const Vec3& position, SceneObject* target)
{
    if (!instance || !instance->firePrefab)
        return nullptr;
    SceneObject& object = Instantiate(instance->firePrefab, {.position = position});
    Fire* fire = object.GetInChildren<Fire>();
    if (target) {
        object.SetParent(target);
        if (auto* fireable = target->Get<Fireable>())
            fireable->fire = fire;
    }
    return fire;
}

void FireManager::StartFireAccident()
{
    if (fireBuildings.empty())
        return;
    if (FireBuilding* building = fireBuildings[std::size_t(Random().Range(0, int(fireBuildings.size())))].Get())
        building->StartFire();
}

void FireManager::Check()
{
    // Has to come before front() is dereferenced below, since a dead reference may sit at the head
    // of the list.
    std::erase_if(fires, [](const Ref<Fire>& fire) { return !fire; });
    if (fireFighter && fireFighter->Waiting() && !fires.empty())
        fireFighter->StartAttacking(*fires.front());
}

} // namespace vorrel

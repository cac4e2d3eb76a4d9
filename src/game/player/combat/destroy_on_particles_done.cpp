/*
 * Initialize notes the particle systems below the object, and OnFrame returns the object to its
 * pool once none is alive. With no systems at all, it goes back on the first frame.
 */
#include "game/player/combat/destroy_on_particles_done.h"

#include "game/player/combat/pool_manager.h"

namespace vorrel {

void DestroyOnParticlesDone::Initialize(std::string aPrefab)
{
    prefab = std::move(aPrefab);
    systems.clear();
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        system->loops = false;
        systems.emplace_back(system);
    }
}

void DestroyOnParticlesDone::OnFrame()
{
    if (std::ranges::none_of(systems, [](const Ref<ParticleSystem>& system) { return system && system->IsAlive(); }))
        PoolManager::ReturnObjectToPool(prefab, Object());
}

} // namespace vorrel

/*
 * Keeps one registry of pools in a world service and reaches it through static functions.
 * CreatePool sets the registry up when needed and files each pool under its prefab name, which is
 * the key that callers later pass to take and return objects. Both of those go through Find and
 * have their own answer to an unknown name: null for a request, destruction for a returned object.
 */
#include "game/player/combat/pool_manager.h"

#include "engine/base/log.h"
#include "engine/scene/find.h"

#include <ranges>

namespace vorrel {
namespace {

constexpr const char* holderName = "Pools";

PoolManager& Registry()
{
    return World::Get<PoolManager>();
}

} // namespace

void PoolManager::Initialize()
{
    SceneObject* found = FindObject(holderName);
    Registry().poolHolder = found ? *found : NewObject(holderName);
    Registry().poolVisualizer = Registry().poolHolder->Add<PoolVisualizer>();
    Registry().availablePools.clear();
}

PoolData& PoolManager::CreatePool(const std::string& aPath, const std::string& aPrefab, int anAmount)
{
    // An empty visualizer reference is the sign that the registry is not set up, so the first pool
    // needs no earlier call to Initialize.
    if (!Registry().poolVisualizer)
        Initialize();
    const auto pool = std::make_shared<PoolData>();
    pool->Initialize(*Registry().poolHolder, aPath, aPrefab, anAmount);
    Registry().availablePools[aPrefab] = pool;
    // The list shares ownership, so a pool that leaves the map lives on as data while it is listed
    // here.
    Registry().poolVisualizer->allPoolData.push_back(pool);
    return *pool;
}

PoolData* PoolManager::Find(std::string_view aPoolName)
{
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = Registry().availablePools.find(aPoolName);
    return found == Registry().availablePools.end() ? nullptr : found->second.get();
}

bool PoolManager::DoesPoolExist(std::string_view aPoolName)
{
    return Find(aPoolName) != nullptr;
}

SceneObject* PoolManager::GetObjectFromPool(std::string_view aPoolName)
{
    if (PoolData* pool = Find(aPoolName))
        return pool->GetObject();
    if (Registry().debug) {
        Log("[PoolManager] GetObjectFromPool. This is a last resort fallback! There is no pool with this name: {}",
            aPoolName);
    }
    return nullptr;
}

void PoolManager::ReturnObjectToPool(std::string_view aPoolName, SceneObject& anObject)
{
    if (PoolData* pool = Find(aPoolName))
        return pool->ReturnObject(anObject);
    if (Registry().debug) {
        Log("[PoolManager] ReturnObjectToPool. This is a last resort fallback! There is no pool with this name: {}"
            ". This object will be destroyed instead.",
            aPoolName);
    }
    anObject.DestroyLater();
}

void PoolManager::Reset()
{
    // The map is emptied before the first pool goes, so a look-up made during the destruction
    // finds no half-destroyed pool. The local copy keeps the pools alive until the loop ends.
    const auto pools = std::exchange(Registry().availablePools, {});
    for (const auto& [name, pool] : std::views::reverse(pools))
        pool->Destroy();
}

} // namespace vorrel

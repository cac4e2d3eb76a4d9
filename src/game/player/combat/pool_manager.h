#pragma once

#include "engine/scene/world.h"
#include "game/player/combat/pool_data.h"

#include <map>

namespace vorrel {

/// Lists every pool made since the registry was set up, for a debugger.
class PoolVisualizer : public Component {
public:
    std::vector<std::shared_ptr<PoolData>> allPoolData;
};

/// The pools by name. Shots and impacts come from here, so that firing makes no new objects.
class PoolManager : public Service {
public:
    bool debug = false; ///< Logs the look-ups that fail.

    /// Starts an empty registry under the object "Pools". An earlier scene's pools are forgotten.
    static void Initialize();

    /// Replaces a pool of the same name.
    static PoolData& CreatePool(const std::string& aPath, const std::string& aPrefab, int anAmount);

    static bool DoesPoolExist(std::string_view aPoolName);

    /// Null when there is no such pool, or it has nothing to give.
    static SceneObject* GetObjectFromPool(std::string_view aPoolName);

    /// Destroys the object when there is no such pool.
    static void ReturnObjectToPool(std::string_view aPoolName, SceneObject& anObject);

    /// Destroys every pool with its objects.
    static void Reset();

private:
    static PoolData* Find(std::string_view aPoolName);

    Ref<SceneObject> poolHolder;
    Ref<PoolVisualizer> poolVisualizer;
    std::map<std::string, std::shared_ptr<PoolData>, std::less<>> availablePools;
};

} // namespace vorrel

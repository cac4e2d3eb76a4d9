#pragma once

#include "engine/scene/scene_object.h"

#include <deque>

namespace vorrel {

/// Ready-made copies of one template. A copy comes back stripped of every component on its root that is not listed in
/// `ignoreComponents`, so a template keeps its colliders and trails on children.
class PoolData {
public:
    std::string prefab;
    bool allowNew = false;   ///< An empty pool makes one more copy.
    bool forceReturn = true; ///< Otherwise it takes back the copy that has been out longest.
    std::vector<std::string> ignoreComponents{"MeshRenderer", "ParticleSystem", "Rigidbody"};

    /// Makes at least one copy of "Prefabs/<aPath><aPrefab>_Prefab". If that is missing, it logs and stays empty.
    void Initialize(SceneObject& poolHolder, const std::string& aPath, const std::string& aPrefab, int anAmount);

    /// An active root object, or null when there is none to be had.
    SceneObject* GetObject();

    /// Ignores an object that is not out.
    void ReturnObject(SceneObject& anObject);

    void Destroy();

    std::size_t FreeCount() const { return freeObjects.size(); }

private:
    void CreateObject();
    void Store(SceneObject& object);

    Ref<SceneObject> holder; ///< Inactive, and so is every free copy below it.
    std::deque<Ref<SceneObject>> freeObjects;
    std::deque<Ref<SceneObject>> inUseObjects; ///< Oldest first.
    Template source;
    std::string sourceName;
};

} // namespace vorrel

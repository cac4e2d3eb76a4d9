/*
 * Keeps the copies of one template in two queues, free and in use, and moves them from one to the
 * other. Initialize loads the template and parks the first copy, GetObject wakes the front free
 * copy, and ReturnObject strips it and parks it again. Store is the one way into the free queue,
 * so a free copy always sits under the holder. Initialize must run first, since the holder and the
 * source that later copies need are set there.
 */
#include "game/player/combat/pool_data.h"

#include "engine/base/class_name.h"
#include "engine/base/log.h"
#include "game/player/combat/loader.h"
#include "game/player/combat/transform_extensions.h"

namespace vorrel {

void PoolData::Initialize(SceneObject& poolHolder, const std::string& aPath, const std::string& aPrefab, int anAmount)
{
    prefab = aPrefab;
    holder = poolHolder.AddChild(aPrefab + "_Pool");
    holder->SetActive(false);

    const std::string path = aPath + aPrefab + "_Prefab";
    SceneObject* first = Loader::LoadSceneObject(path);
    if (!first) {
        LogWarning("the pool {} stays empty: there is no template Prefabs/{}", aPrefab, path);
        return;
    }
    // The loaded object is itself the first copy, so the loop starts at 1: an amount of 20 makes
    // 19 more, while 0 or 1 leaves just this one.
    source = first->Source();
    sourceName = first->name;
    Store(*first);
    for (int made = 1; made < anAmount; ++made)
        CreateObject();
}

SceneObject* PoolData::GetObject()
{
    // Objects destroyed elsewhere must leave both queues first, or the code below could hand one
    // out or dereference an empty reference.
    const auto isGone = [](const Ref<SceneObject>& object) { return !object || object->IsDoomed(); };
    std::erase_if(freeObjects, isGone);
    std::erase_if(inUseObjects, isGone);

    // Growing comes before recalling. With the default flags there is no growing: when all 20
    // copies of a pool are out, the 21st request takes back the first one handed out.
    if (freeObjects.empty() && allowNew && source && holder)
        CreateObject();
    if (freeObjects.empty() && forceReturn && !inUseObjects.empty())
        ReturnObject(*inUseObjects.front());
    if (freeObjects.empty())
        return nullptr;

    SceneObject& object = *inUseObjects.emplace_back(freeObjects.front());
    freeObjects.pop_front();
    // It has to leave the inactive holder, or it would stay inactive beneath it whatever its own
    // flag says.
    object.SetParent(nullptr);
    object.SetActive(true);
    return &object;
}

void PoolData::ReturnObject(SceneObject& anObject)
{
    // The erase doubles as the check: a second return finds nothing here, so no copy can be queued
    // as free twice.
    if (std::erase(inUseObjects, Ref<SceneObject>(anObject)) == 0 || !holder)
        return;
    for (std::size_t i = 0; i < anObject.Components().size(); ++i) {
        Component& component = *anObject.Components()[i];
        if (std::ranges::count(ignoreComponents, ClassName(typeid(component))) == 0)
            component.RemoveFromObject();
    }
    anObject.SetActive(false);
    Store(anObject);
}

void PoolData::Destroy()
{
    // Each turn shortens the queue, by a return or by dropping an empty reference. Returned copies
    // hang under the holder again and so go down with it.
    while (!inUseObjects.empty() && holder) {
        if (SceneObject* last = inUseObjects.back().Get())
            ReturnObject(*last);
        else
            inUseObjects.pop_back();
    }
    freeObjects.clear();
    if (holder)
        std::exchange(holder, nullptr)->DestroyLater();
}

void PoolData::CreateObject()
{
    SceneObject& copy = Instantiate(source, {.parent = holder.Get()});
    copy.name = sourceName;
    Store(copy);
}

void PoolData::Store(SceneObject& object)
{
    TransformExtensions::ResetToParent(object, *holder);
    freeObjects.emplace_back(object);
}

} // namespace vorrel

#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Calls `visit` on every active object, in hierarchy order. It must not change the tree.
void ForEachActiveObject(const std::function<void(SceneObject&)>& visit);

/// The first active object of that name.
SceneObject* FindObject(std::string_view name);

namespace detail {

/// Every component on an active object whose class passes the test, oldest first. The test runs once for each class.
std::vector<Component*> FindComponents(bool (*isWanted)(Component&));

} // namespace detail

/// Every component of that class, base class or interface on an active object, oldest first. It includes disabled
/// components and those whose created hook is still to come.
template <class T>
std::vector<T*> FindAll()
{
    std::vector<T*> found;
    for (Component* component : detail::FindComponents([](Component& any) { return !!dynamic_cast<T*>(&any); }))
        found.push_back(dynamic_cast<T*>(component));
    return found;
}

/// The first of FindAll, or null. Cheap when there is none, so an absent manager may be asked for in every frame.
template <class T>
T* FindFirst()
{
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

} // namespace vorrel

/*
 * Searches the scene tree by walking it from the roots, parents before children, and finds
 * components through the Lifecycle's index instead.
 */
#include "engine/scene/find.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

namespace vorrel {
namespace {

void Visit(const std::vector<SceneObject*>& siblings, const std::function<void(SceneObject&)>& visit)
{
    for (SceneObject* object : siblings) {
        // An inactive object hides everything below it too.
        if (object->IsActive()) {
            visit(*object);
            Visit(object->Children(), visit);
        }
    }
}

} // namespace

void ForEachActiveObject(const std::function<void(SceneObject&)>& visit)
{
    Visit(Scenes().Roots(), visit);
}

SceneObject* FindObject(std::string_view name)
{
    SceneObject* found = nullptr;
    ForEachActiveObject([&](SceneObject& object) {
        // The walk cannot stop early, so later matches must be passed over.
        if (!found && object.name == name)
            found = &object;
    });
    return found;
}

std::vector<Component*> detail::FindComponents(bool (*isWanted)(Component&))
{
    return Lifecycle::Current().Index().Find(isWanted);
}

} // namespace vorrel

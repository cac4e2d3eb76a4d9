/*
 * Owns root objects: a new one enters `roots` as soon as it is made, and deleting the scene
 * deletes each root's whole tree.
 */
#include "engine/scene/scene.h"

#include "engine/scene/lifecycle.h"

namespace vorrel {

Scene::~Scene()
{
    for (SceneObject* root : roots)
        delete root;
}

SceneObject& Scene::Add(std::string objectName, const Vec3& position, const Quat& rotation)
{
    auto& object = *new SceneObject(std::move(objectName), Lifecycle::Current().NextObjectId());
    object.Link(nullptr, this);
    object.SetLocalPose(position, rotation);
    return object;
}

} // namespace vorrel

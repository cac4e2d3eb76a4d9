#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// A set of root objects that are loaded and unloaded together.
class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    const std::vector<SceneObject*>& Roots() const { return roots; }

    SceneObject& Add(std::string objectName, const Vec3& position = {}, const Quat& rotation = {});

private:
    friend class SceneObject;

    std::string name;
    std::vector<SceneObject*> roots; ///< Owned.
};

} // namespace vorrel

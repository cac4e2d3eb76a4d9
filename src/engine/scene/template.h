#pragma once

#include "engine/math/rotation.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorrel {

class SceneObject;

/// A named function that builds an object tree on the root that it is given, and wires its references and events.
/// It builds at the origin, and no hook runs until it is done. Cheap to copy; an empty one tests false.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return definition != nullptr; }
    const std::string& Name() const { return definition->name; }
    void Build(SceneObject& root) const { definition->builder(root); }

private:
    struct Definition {
        std::string name;
        Builder builder;
    };

    std::shared_ptr<const Definition> definition;
};

/// Where a new object goes. What is left out stays as the template made it, relative to the parent.
struct Placement {
    std::optional<Vec3> position; ///< In the world.
    std::optional<Quat> rotation; ///< In the world.
    SceneObject* parent = nullptr;
};

/// Builds and places a copy of a template that is not empty, then runs its created and enabled hooks. Inside another
/// template or a scene the hooks wait for the outermost one.
SceneObject& Instantiate(const Template& source, const Placement& placement = {});

} // namespace vorrel

/*
 * Keeps a template's name and builder in one shared, constant definition, and passes instantiation
 * to the current world's lifecycle.
 */
#include "engine/scene/template.h"

#include "engine/scene/lifecycle.h"

namespace vorrel {

Template::Template(std::string name, Builder builder)
    : definition(std::make_shared<Definition>(Definition{std::move(name), std::move(builder)}))
{
}

SceneObject& Instantiate(const Template& source, const Placement& placement)
{
    return Lifecycle::Current().Instantiate(source, placement);
}

} // namespace vorrel

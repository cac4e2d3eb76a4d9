/*
 * Keeps scenes, templates and resource makers in maps keyed by name or path, where adding a key
 * again replaces its entry. Look-ups report a miss with null or an empty value.
 */
#include "engine/scene/catalog.h"

namespace vorrel {

void Catalog::AddScene(std::string name, SceneDefinition definition)
{
    scenes[std::move(name)] = std::move(definition);
}

void Catalog::AddTemplate(const std::string& path, Template::Builder builder)
{
    // Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name. "a/b" gives "b".
    AddTemplate(path, Template(path.substr(path.rfind('/') + 1), std::move(builder)));
}

void Catalog::AddTemplate(std::string path, Template source)
{
    templates[std::move(path)] = std::move(source);
}

const SceneDefinition* Catalog::FindScene(std::string_view name) const
{
    const auto found = scenes.find(name);
    return found == scenes.end() ? nullptr : &found->second;
}

Template Catalog::FindTemplate(std::string_view path) const
{
    const auto found = templates.find(path);
    return found == templates.end() ? Template() : found->second;
}

std::any Catalog::FindResource(std::string_view path) const
{
    // A template hides a resource of the same path.
    if (const Template source = FindTemplate(path))
        return source;
    const auto found = resources.find(path);
    return found == resources.end() ? std::any() : found->second();
}

std::vector<std::string> Catalog::TemplatePaths() const
{
    std::vector<std::string> paths;
    for (const auto& [path, source] : templates)
        paths.push_back(path);
    return paths;
}

} // namespace vorrel

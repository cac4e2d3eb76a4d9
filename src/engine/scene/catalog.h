#pragma once

#include "engine/scene/template.h"

#include <any>
#include <map>
#include <string_view>
#include <vector>

namespace vorrel {

class Scene;

struct SceneDefinition {
    /// Places the scene's objects. No hook runs until it is done.
    std::function<void(Scene&)> build;

    /// Slow work that `build` would otherwise do all at once, such as making shared meshes. An asynchronous load runs
    /// one a frame and reports them as its progress; a direct load skips them.
    std::vector<std::function<void()>> preparations;
};

/// Everything that the game can ask for by name: scenes, templates and other resources.
class Catalog {
public:
    void AddScene(std::string name, SceneDefinition definition);

    /// The template is named after the last segment of its path.
    void AddTemplate(const std::string& path, Template::Builder builder);
    void AddTemplate(std::string path, Template source);

    /// `make` is called at every look-up; let it return something shared.
    template <class T>
    void AddResource(std::string path, std::function<T()> make)
    {
        resources[std::move(path)] = [make = std::move(make)] { return std::any(make()); };
    }

    /// Runs once, before the first scene is loaded.
    void AddStartUpHook(std::function<void()> hook) { startUpHooks.push_back(std::move(hook)); }

    const SceneDefinition* FindScene(std::string_view name) const;

    /// Empty when there is none.
    Template FindTemplate(std::string_view path) const;

    /// A template or another resource, whatever its type; empty when there is none.
    std::any FindResource(std::string_view path) const;

    std::vector<std::string> TemplatePaths() const;
    const std::vector<std::function<void()>>& StartUpHooks() const { return startUpHooks; }

private:
    std::map<std::string, SceneDefinition, std::less<>> scenes;
    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, std::function<std::any()>, std::less<>> resources;
    std::vector<std::function<void()>> startUpHooks;
};

/// The catalog of the current world.
Catalog& Resources();

} // namespace vorrel

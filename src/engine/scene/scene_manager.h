#pragma once

#include "engine/base/event.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scene.h"

#include <deque>

namespace vorrel {

enum class LoadMode {
    Single,   ///< Replaces every loaded scene.
    Additive, ///< Joins them; the active scene stays.
};

/// A scene on its way in.
class SceneLoad {
public:
    /// Where the progress waits while activation is held back.
    static constexpr float readyProgress = 0.9f;

    bool allowActivation = true;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1.0f; }

private:
    friend class SceneManager;

    std::string name;
    LoadMode mode = LoadMode::Single;
    const SceneDefinition* definition = nullptr;
    std::size_t prepared = 0;
    float progress = 0.0f;
};

/// The loaded scenes and the changes between them. Requests take effect in order, at the start of a frame.
class SceneManager {
public:
    /// After the new scene's components have been created and enabled, before their first frame.
    Event<const std::string&, LoadMode> sceneLoaded;

    SceneManager();

    /// Loads at the start of the next frame. An unknown name is logged and gives false.
    bool Load(std::string_view name, LoadMode mode = LoadMode::Single);

    /// Runs the scene's preparations over the next frames, then loads it. An unknown name is logged and gives null.
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);

    /// The scene that was last loaded singly.
    Scene& Active() { return *loaded.front(); }

    /// Loaded, or requested and still to come.
    bool IsLoadedOrRequested(std::string_view name) const;

    /// True inside the disabled and destroyed hooks of a scene that is going: do not make new objects then.
    bool IsUnloading() const { return unloading; }

    /// Root objects of every scene, those kept across scenes first.
    std::vector<SceneObject*> Roots() const;

    Scene& Persistent() { return persistent; }

    /// Where new root objects go: the scene that is being built, or else the active one.
    Scene& Receiving() { return building ? *building : Active(); }

private:
    friend class World;

    void ServeRequests();
    void Activate(SceneLoad& load);
    void Unload(bool persistentToo);

    Scene persistent{"Persistent"};
    std::vector<std::unique_ptr<Scene>> loaded;
    std::deque<std::shared_ptr<SceneLoad>> requests;
    Scene* building = nullptr;
    bool unloading = false;
    bool startedUp = false;
};

/// The scenes of the current world.
SceneManager& Scenes();

} // namespace vorrel

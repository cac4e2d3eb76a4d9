/*
 * Queues scene loads and carries them out in turn. Load and LoadAsync only add to `requests`;
 * ServeRequests runs preparations, at most one per call, and hands a ready request to Activate.
 * Activate clears out the old scenes for a single load, builds the new one with its hooks held
 * back, then raises `sceneLoaded`. The constructor's unnamed scene gives Active something to
 * return before the first load.
 */
#include "engine/scene/scene_manager.h"

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"

namespace vorrel {

SceneManager::SceneManager()
{
    loaded.push_back(std::make_unique<Scene>(""));
}

bool SceneManager::Load(std::string_view name, LoadMode mode)
{
    const std::shared_ptr<SceneLoad> load = LoadAsync(name, mode);
    // Counting every preparation as done skips them, so the scene activates in the next
    // ServeRequests unless an earlier request still waits.
    if (load)
        load->prepared = load->definition->preparations.size();
    return load != nullptr;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name, LoadMode mode)
{
    const SceneDefinition* definition = Resources().FindScene(name);
    if (!definition) {
        LogWarning("there is no scene named \"{}\"", name);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->mode = mode;
    load->definition = definition;
    return requests.emplace_back(std::move(load));
}

bool SceneManager::IsLoadedOrRequested(std::string_view name) const
{
    return std::ranges::any_of(loaded, [&](const auto& scene) { return scene->Name() == name; }) ||
           std::ranges::any_of(requests, [&](const auto& load) { return load->name == name; });
}

std::vector<SceneObject*> SceneManager::Roots() const
{
    std::vector<SceneObject*> roots = persistent.Roots();
    for (const auto& scene : loaded)
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

void SceneManager::ServeRequests()
{
    if (!requests.empty() && !std::exchange(startedUp, true)) {
        for (const auto& hook : Resources().StartUpHooks())
            hook();
        // Their first frame is where start-up objects ask to be kept, so it must come before the first scene.
        Lifecycle::Current().RunFirstFrames();
    }
    // Counted beforehand, so that a scene which requests another while activating leaves it for
    // the next call.
    for (std::size_t waiting = requests.size(); waiting > 0; --waiting) {
        const std::shared_ptr<SceneLoad> load = requests.front();
        const auto& preparations = load->definition->preparations;
        if (load->prepared < preparations.size()) {
            preparations[load->prepared++]();
            // Three preparations give 0.3, 0.6 and 0.9; activation follows in a later call.
            load->progress = SceneLoad::readyProgress * float(load->prepared) / float(preparations.size());
            return;
        }
        load->progress = SceneLoad::readyProgress;
        if (!load->allowActivation)
            return;
        requests.pop_front();
        Activate(*load);
    }
}

void SceneManager::Activate(SceneLoad& load)
{
    if (load.mode == LoadMode::Single) {
        Unload(false);
        loaded.clear();
    }
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(load.name));
    Lifecycle::Current().BuildWhole([&] {
        building = &scene;
        load.definition->build(scene);
        // Reset before BuildWhole releases the hooks: root objects that those make with NewObject
        // go to the active scene, which after an additive load is not this one.
        building = nullptr;
    });
    load.progress = 1.0f;
    sceneLoaded(load.name, load.mode);
}

void SceneManager::Unload(bool persistentToo)
{
    unloading = true;
    const std::vector<SceneObject*> roots = Roots();
    const std::size_t kept = persistentToo ? 0 : persistent.Roots().size();
    // Persistent roots head the list: with two of them kept and three others, indices 2 to 4 are
    // doomed.
    for (std::size_t i = kept; i < roots.size(); ++i)
        roots[i]->DestroyLater();
    Lifecycle::Current().DestroyDoomed();
    unloading = false;

    // What the last hooks made in spite of the warning must not vanish without its own hooks.
    if (Roots().size() > (persistentToo ? 0 : persistent.Roots().size()))
        Unload(persistentToo);
}

} // namespace vorrel

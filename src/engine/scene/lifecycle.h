#pragma once

#include "engine/scene/component_index.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine_scheduler.h"

namespace vorrel {

/// Decides when each component's hooks run. Internal to the scene module.
class Lifecycle {
public:
    static Lifecycle& Current();

    RoutineScheduler& Routines() { return routines; }
    ComponentIndex& Index() { return index; }
    int NextObjectId() { return ++lastObjectId; }

    /// Runs `build` with hooks held back. Then, unless an outer build is under way, runs every new component's
    /// created hook and after those every enabled hook, both in the order in which the components were added.
    void BuildWhole(const std::function<void()>& build);
    SceneObject& Instantiate(const Template& source, const Placement& placement);

    void Admit(Component& component);

    /// Runs the created, enabled or disabled hooks that a change of flags has made due.
    void Refresh(Component& component);
    void RefreshTree(SceneObject& top);

    void RunFirstFrames();

    /// Calls one of the walked hooks on every running component that overrides it, in the order of their enabling.
    void Walk(Hook hook);

    void Remove(Component& component);
    void Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
    void DestroyDoomed();

private:
    struct Walkers {
        std::vector<Component*> slots; ///< Null where one has left.
        bool hasGaps = false;
    };

    void CreateIfDue(Component& component);
    void CreateAndEnable(const std::vector<Component*>& components);
    void SpreadActivity(SceneObject& object, std::vector<Component*>& affected);
    void JoinWalks(Component& component);
    void LeaveWalks(Component& component);
    void Finish(Component& component);

    RoutineScheduler routines;
    ComponentIndex index;
    std::array<Walkers, walkedHookCount> walkers;
    std::vector<Component*> held;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Component>> removedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    int buildDepth = 0;
    int lastObjectId = 0;
};

} // namespace vorrel

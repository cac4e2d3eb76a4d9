/*
 * Turns changes in a component's flags into hook calls, and keeps the lists that Walk goes
 * through. Admit takes in a new component at once or, while BuildWhole is building, by way of
 * `held`. Refresh compares what should run with `runningFlag`, and on a difference joins or leaves
 * the walks before it calls the hook. Removal only queues: DestroyDoomed later runs the last hooks
 * and frees the memory. As hooks may call back into this class, flags are set before the hook they
 * guard, and queues are emptied by exchange before they are looped over.
 */
#include "engine/scene/lifecycle.h"

namespace vorrel {

void Lifecycle::BuildWhole(const std::function<void()>& build)
{
    ++buildDepth;
    build();
    // Inner builds leave their components in `held`: with an Instantiate inside a build the depth
    // goes 1, 2, 1 and returns here, and only the outermost drop to 0 releases them all.
    if (--buildDepth > 0)
        return;
    const std::vector<Component*> built = std::exchange(held, {});
    for (Component* component : built)
        component->heldFlag = false;
    CreateAndEnable(built);
}

SceneObject& Lifecycle::Instantiate(const Template& source, const Placement& placement)
{
    SceneObject& root = NewObject(source.Name());
    root.source = source;
    BuildWhole([&] {
        source.Build(root);
        // The parent comes first, as SetPosition and SetRotation convert world values through it.
        // Where no position or rotation is given, the local one that Build left counts relative to
        // the parent.
        if (placement.parent) {
            root.Unlink();
            root.Link(placement.parent, nullptr);
            root.InvalidatePose();
            RefreshTree(root);
        }
        if (placement.position)
            root.SetPosition(*placement.position);
        if (placement.rotation)
            root.SetRotation(*placement.rotation);
    });
    return root;
}

void Lifecycle::Admit(Component& component)
{
    index.Add(component);
    component.heldFlag = buildDepth > 0;
    if (component.heldFlag)
        held.push_back(&component);
    else
        Refresh(component);
}

void Lifecycle::CreateIfDue(Component& component)
{
    if (component.createdFlag || component.heldFlag || component.removedFlag || !component.Object().IsActive())
        return;
    // Set before the call, so that a hook which gets its own component refreshed is not run twice.
    // The enabled flag plays no part: a disabled component on an active object is still created.
    component.createdFlag = true;
    component.OnCreated();
}

void Lifecycle::CreateAndEnable(const std::vector<Component*>& components)
{
    for (Component* component : components)
        CreateIfDue(*component);
    for (Component* component : components)
        Refresh(*component);
}

void Lifecycle::Refresh(Component& component)
{
    CreateIfDue(component);
    const bool isPresent = component.createdFlag && !component.removedFlag && component.Object().IsActive();
    // A component that is merely disabled is still present and keeps its routines; removal or an
    // inactive object stops them.
    if (!isPresent)
        component.StopAllRoutines();
    const bool shouldRun = isPresent && component.enabledFlag;
    if (shouldRun == component.runningFlag)
        return;
    component.runningFlag = shouldRun;
    if (shouldRun) {
        JoinWalks(component);
        component.OnEnabled();
    } else {
        LeaveWalks(component);
        component.OnDisabled();
    }
}

void Lifecycle::RefreshTree(SceneObject& top)
{
    // Every flag is right before the first hook runs, as hooks look at their neighbours.
    std::vector<Component*> affected;
    SpreadActivity(top, affected);
    CreateAndEnable(affected);
}

void Lifecycle::SpreadActivity(SceneObject& object, std::vector<Component*>& affected)
{
    const bool isActive = object.activeSelf && (!object.parent || object.parent->activeInTree);
    // What lies below depends on this value, so an unchanged one ends the descent: switching on a
    // child of an inactive parent affects nothing.
    if (isActive == object.activeInTree)
        return;
    object.activeInTree = isActive;
    for (const auto& component : object.components)
        affected.push_back(component.get());
    for (SceneObject* child : object.children)
        SpreadActivity(*child, affected);
}

void Lifecycle::JoinWalks(Component& component)
{
    if (!component.Overrides(Hook::FirstFrame))
        component.startedFlag = true;
    if (!component.startedFlag)
        awaitingFirstFrame.emplace_back(component);
    for (int hook = 0; hook < walkedHookCount; ++hook) {
        if (component.Overrides(Hook(hook))) {
            component.walkSlots[hook] = int(walkers[hook].slots.size());
            walkers[hook].slots.push_back(&component);
        }
    }
}

void Lifecycle::LeaveWalks(Component& component)
{
    for (int hook = 0; hook < walkedHookCount; ++hook) {
        if (component.Overrides(Hook(hook))) {
            // Nulled, not erased, so that a walk in progress keeps its indices.
            walkers[hook].slots[component.walkSlots[hook]] = nullptr;
            walkers[hook].hasGaps = true;
        }
    }
}

void Lifecycle::RunFirstFrames()
{
    while (!awaitingFirstFrame.empty()) {
        // One that was disabled meanwhile is skipped unstarted, and JoinWalks queues it again. One
        // queued twice still starts once, thanks to `startedFlag`.
        for (const Ref<Component>& component : std::exchange(awaitingFirstFrame, {})) {
            if (component && component->runningFlag && !std::exchange(component->startedFlag, true))
                component->OnFirstFrame();
        }
    }
}

void Lifecycle::Walk(Hook hook)
{
    // Indexed by Hook, so the order must match the enum's walked values.
    static constexpr std::array<void (Component::*)(), walkedHookCount> methods = {
        &Component::OnStep,    &Component::OnFrame,     &Component::OnDirect,    &Component::OnAnimate,
        &Component::OnSolveIk, &Component::OnMapPuppet, &Component::OnLateFrame, &Component::OnPresent};

    RunFirstFrames();
    auto& [slots, hasGaps] = walkers[int(hook)];
    if (std::exchange(hasGaps, false)) {
        // Slots A, null, C become A, C, so C's stored index must drop from 2 to 1, or LeaveWalks
        // would later clear the wrong slot.
        std::erase(slots, nullptr);
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i]->walkSlots[int(hook)] = int(i);
    }
    // Those enabled during the walk wait for the next one, which their first frame precedes.
    const std::size_t count = slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (slots[i])
            (slots[i]->*methods[int(hook)])();
    }
}

void Lifecycle::Remove(Component& component)
{
    component.removedFlag = true;
    removedComponents.emplace_back(component);
    Refresh(component);
}

void Lifecycle::Finish(Component& component)
{
    if (component.createdFlag && !std::exchange(component.finishedFlag, true))
        component.OnDestroyed();
}

void Lifecycle::DestroyDoomed()
{
    while (!doomedObjects.empty() || !removedComponents.empty()) {
        // Hooks may doom or remove more, which the outer loop takes in another round. Held as
        // references, since freeing a doomed parent also frees a doomed child later in the list.
        const std::vector<Ref<SceneObject>> objects = std::exchange(doomedObjects, {});
        const std::vector<Ref<Component>> components = std::exchange(removedComponents, {});

        // All hooks run before anything is freed, so that they can still reach each other.
        for (const Ref<SceneObject>& object : objects) {
            if (object)
                object->SetActive(false);
        }
        for (const Ref<Component>& component : components) {
            if (component)
                Finish(*component);
        }
        for (const Ref<SceneObject>& object : objects) {
            if (!object)
                continue;
            for (Component* component : object->GetAllInChildren<Component>(Inactive::Include))
                Finish(*component);
        }

        for (const Ref<Component>& component : components) {
            if (const Component* removed = component.Get())
                std::erase_if(removed->Object().components, [&](const auto& owned) { return owned.get() == removed; });
        }
        for (const Ref<SceneObject>& object : objects) {
            if (!object)
                continue;
            object->SetActive(false); // In case a last hook woke it.
            object->Unlink();
            delete object.Get();
        }
    }
}

} // namespace vorrel

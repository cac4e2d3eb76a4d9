/*
 * Keeps the registered components in one slot list per bucket and calls their ticks from the
 * engine's step, frame and late hooks. New components wait in addList and removed ones leave an
 * empty slot; both are settled in OnFrame after its walk. That lets a tick register or remove
 * components without disturbing the walk that called it.
 */
#include "game/core/update_manager.h"

#include "engine/base/log.h"

namespace vorrel {
namespace {

bool IsBucket(int order)
{
    return order >= int(UpdateOrder::OrderStart) && order < int(UpdateOrder::Max);
}

/// Empties the first slot that holds the component.
bool EmptySlot(std::vector<IUpdatable*>& slots, const IUpdatable* updatable)
{
    const auto slot = std::ranges::find(slots, updatable);
    if (slot == slots.end())
        return false;
    *slot = nullptr;
    return true;
}

} // namespace

void UpdateManager::AddUpdatable(IUpdatable* updatable)
{
    if (UpdateManager* manager = Instance(); manager && updatable)
        manager->addList.push_back(updatable);
}

void UpdateManager::RemoveUpdatable(IUpdatable* updatable)
{
    UpdateManager* manager = Instance();
    // A component that still waits to join has no slot in a bucket yet, so taking it off the
    // waiting list is enough.
    if (!manager || !updatable || EmptySlot(manager->addList, updatable))
        return;

    // Its own bucket first; then the others, as an order that changed in between must not leave a slot dangling.
    const int own = IsBucket(updatable->GetUpdateOrder()) ? updatable->GetUpdateOrder() : int(UpdateOrder::OrderStart);
    for (int offset = 0; offset < int(UpdateOrder::Max); ++offset) {
        // From bucket 3 the search visits 3, 4, 0, 1 and 2.
        const int bucket = (own + offset) % int(UpdateOrder::Max);
        if (!EmptySlot(manager->container[bucket], updatable))
            continue;
        if (std::ranges::count(manager->removedOrder, bucket) == 0)
            manager->removedOrder.push_back(bucket);
        return;
    }
}

void UpdateManager::ClearList()
{
    for (int bucket = int(UpdateOrder::OrderStart); bucket < int(UpdateOrder::Max); ++bucket) {
        if (bucket != ApplicationUpdateOrder::Singleton)
            container[bucket].clear();
    }
}

void UpdateManager::OnStep()
{
    Walk(&IUpdatable::FixedUpdateMe);
}

void UpdateManager::OnFrame()
{
    Walk(&IUpdatable::UpdateMe);
    Join();
    Compact();
}

void UpdateManager::OnLateFrame()
{
    Walk(&IUpdatable::LateUpdateMe);
}

void UpdateManager::Walk(void (IUpdatable::*tick)())
{
    for (int bucket = int(UpdateOrder::OrderStart); bucket < int(UpdateOrder::Static); ++bucket) {
        // The size is read anew at each step because a tick may call ClearList.
        for (std::size_t i = 0; i < container[bucket].size(); ++i) {
            if (IUpdatable* updatable = container[bucket][i])
                (updatable->*tick)();
        }
    }
}

void UpdateManager::Join()
{
    for (IUpdatable* updatable : addList) {
        if (!updatable)
            continue;
        // The order is read on joining, so a value set after registration but before this point
        // still counts.
        const int order = updatable->GetUpdateOrder();
        if (IsBucket(order))
            container[order].push_back(updatable);
        else
            LogError("a component with the update order {} is not ticked: the order must lie in 0..4", order);
    }
    addList.clear();
}

// Closing gaps during a walk would make it skip: if A in A, B, C removed itself at index 0, B
// would slide to 0 while the walk goes on at 1.
void UpdateManager::Compact()
{
    for (int bucket : removedOrder)
        std::erase(container[bucket], nullptr);
    removedOrder.clear();
}

} // namespace vorrel

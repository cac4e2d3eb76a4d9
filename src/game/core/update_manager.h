#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/core/updatable.h"

namespace vorrel {

/// Ticks the scene's game components bucket by bucket, and within a bucket in the order in which they joined.
/// A newcomer joins at the end of the next per-frame walk, so its first tick is a late one.
class UpdateManager : public SingletonBehaviour<UpdateManager> {
public:
    /// Dropped when the scene has no scheduler.
    static void AddUpdatable(IUpdatable* updatable);
    static void RemoveUpdatable(IUpdatable* updatable);

    /// Stops ticking everything but the singletons' bucket.
    void ClearList();

protected:
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Walk(void (IUpdatable::*tick)());
    void Join();
    void Compact();

    /// A removal only empties its slot, so that a walk never sees the list shift.
    std::array<std::vector<IUpdatable*>, int(UpdateOrder::Max)> container;
    std::vector<IUpdatable*> addList;
    std::vector<int> removedOrder;
};

} // namespace vorrel

#pragma once

#include <mutex>
#include <shared_mutex>

namespace vorrel::com::pelidor::tolvane {

/// Runs work under a reader/writer lock and lets go of it however the work ends.
/// The standard lock has no upgradeable mode, so that mode takes the lock exclusively.
class ReadWriteLockSlimExtend {
public:
    template <class Work>
    static auto PerformUsingReadLock(std::shared_mutex& lock, Work&& work)
    {
        std::shared_lock held(lock);
        return work();
    }

    template <class Work>
    static auto PerformUsingWriteLock(std::shared_mutex& lock, Work&& work)
    {
        std::unique_lock held(lock);
        return work();
    }

    template <class Work>
    static auto PerformUsingUpgradeableReadLock(std::shared_mutex& lock, Work&& work)
    {
        std::unique_lock held(lock);
        return work();
    }
};

} // namespace vorrel::com::pelidor::tolvane

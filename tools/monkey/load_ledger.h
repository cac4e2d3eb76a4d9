#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vorrel {

/// What each load of a city leaves in the process: its objects and the memory that it holds. A city that holds more
/// than an earlier load of it, beyond a small margin, is growing: something of the earlier loads stays behind.
class LoadLedger {
public:
    struct Entry {
        std::string scene;
        int objects = 0; ///< Every object, active or not, in every loaded scene.
        double heapMegabytes = 0.0;
        double residentMegabytes = 0.0; ///< Shown, not judged: it moves with the allocator's caches.
    };

    /// Objects may differ by what the player has done, and memory settles over the first loads.
    static constexpr int objectMargin = 60;
    static constexpr double megabyteMargin = 16.0;
    /// The loads before these have filled the caches that every load shares.
    static constexpr int warmingLoads = 2;

    /// Records the scene just loaded; says how it grew, if it grew too much.
    std::optional<std::string> Record(const std::string& scene);

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
    std::map<std::string, Entry> lowest; ///< Of each scene, once it is warm.
    std::map<std::string, int> loads;
};

/// Every object in the loaded scenes, active or not.
int CountObjects();

} // namespace vorrel

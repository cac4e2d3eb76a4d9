/*
 * Weighs each load of a scene against the leanest earlier load of the same name. `CountObjects`
 * walks every root and its descendants, and `Record` stores that count beside the process's
 * memory. The text that `Record` returns describes the growth; an empty result means there is
 * nothing to report.
 */
#include "monkey/load_ledger.h"

#include "drive/resident_memory.h"
#include "engine/scene/scene_manager.h"

#include <fmt/core.h>

namespace vorrel {
namespace {

int CountWithChildren(const SceneObject& object)
{
    int count = 1;
    for (const SceneObject* child : object.Children())
        count += CountWithChildren(*child);
    return count;
}

} // namespace

int CountObjects()
{
    int count = 0;
    for (const SceneObject* root : Scenes().Roots())
        count += CountWithChildren(*root);
    return count;
}

std::optional<std::string> LoadLedger::Record(const std::string& scene)
{
    const Entry now{scene, CountObjects(), HeapMegabytes(), ResidentMegabytes()};
    entries.push_back(now);
    // Loads 1 and 2 are stored but not judged, load 3 sets the mark, and load 4 is the first that
    // can fail.
    if (++loads[scene] <= warmingLoads)
        return std::nullopt;
    // Against the leanest warm load so far, so that a slow leak adds up instead of hiding in each step's margin.
    const auto [found, isFirst] = lowest.try_emplace(scene, now);
    Entry& least = found->second;
    std::optional<std::string> growth;
    // With a least of 1000 objects, 1060 pass and 1061 are growth. The heap is judged only if the
    // objects pass.
    if (now.objects > least.objects + objectMargin)
        growth = fmt::format("load {} of \"{}\" holds {} objects, {} more than an earlier one", loads[scene], scene,
                             now.objects, now.objects - least.objects);
    else if (now.heapMegabytes > least.heapMegabytes + megabyteMargin)
        growth = fmt::format("load {} of \"{}\" holds {:.0f} MB, {:.0f} MB more than an earlier one", loads[scene],
                             scene, now.heapMegabytes, now.heapMegabytes - least.heapMegabytes);
    least.objects = std::min(least.objects, now.objects);
    least.heapMegabytes = std::min(least.heapMegabytes, now.heapMegabytes);
    return growth;
}

} // namespace vorrel

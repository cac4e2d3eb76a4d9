/*
 * Spawn shuffles the configured characters and instantiates them one at a time with random pauses
 * between. OnFirstFrame looks for the config before it starts that routine, which gives up at once
 * without one. The clock in OnFrame runs independently of the arrivals.
 */
#include "game/world/npc/animal_manager.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/world/npc/wander_script.h"

namespace vorrel::Pastora {
namespace {

constexpr int orderKeys = 10000;

} // namespace

void AnimalManager::OnFirstFrame()
{
    if (!config)
        config = Object().Get<CharacterConfig>();
    StartRoutine(Spawn());
}

void AnimalManager::OnFrame()
{
    time += Time().Delta() * timeScale;
}

Routine AnimalManager::Spawn()
{
    if (!config)
        co_return;
    // A copy, so that changes to the config during the long waits cannot upset the indices in the
    // order.
    const std::vector<CharacterConfig::Character> listed = config->characters;
    std::vector<std::pair<int, int>> order; // Key, then index in the list.
    for (int i = 0; i < int(listed.size()); ++i)
        order.emplace_back(Random().Range(0, orderKeys), i);
    // Sorting by random key shuffles the list, and equal keys stay in listed order: keys 70, 5, 70
    // for entries 0, 1, 2 give 1, 0, 2.
    std::ranges::stable_sort(order, {}, &std::pair<int, int>::first);

    for (int i = 0; i < int(order.size()); ++i) {
        const CharacterConfig::Character& arriving = listed[order[i].second];
        if (arriving.template_ && arriving.home) {
            SceneObject& copy =
                Instantiate(arriving.template_, {.position = arriving.home->Position(), .rotation = Quat(1, 0, 0, 0)});
            // The seats go round in the listed order, whoever comes first.
            if (auto* brain = copy.GetInChildren<WanderScript>())
                brain->destination = listed[i].chair;
        }
        // Stands outside the check, so an entry without a template or home still uses up its gap.
        co_await Seconds{float(Random().Range(shortestGap, longestGap + 1))};
    }
}

void AnimalManager::Nuke()
{
    for (const Ref<WanderScript>& animal : WanderScript::AllAnimals()) {
        if (animal)
            animal->Die();
    }
}

} // namespace vorrel::Pastora

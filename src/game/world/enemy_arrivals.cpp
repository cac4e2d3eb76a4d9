#include "game/world/enemy_arrivals.h"

#include "engine/time/clock.h"
#include "game/world/enemy_manager.h"

namespace vorrel {

void EnemyArrivals::UpdateMe()
{
    EnemyManager* enemies = EnemyManager::Instance();
    while (enemies && !IsDone()) {
        const std::vector<Arrival>& coming = groups[group];
        if (member == 0) {
            if (group > 0 && enemies->EnemyCount > nextWhenStanding)
                return;
        } else if (Time().Now() < nextAt) {
            return;
        }
        if (member < coming.size()) {
            const Arrival& arrival = coming[member];
            if (arrival.place)
                enemies->EnemySpawn(*arrival.place, arrival.kind, arrival.count);
            nextAt = Time().Now() + spacing;
        }
        if (++member >= coming.size()) {
            member = 0;
            ++group;
        } else if (spacing > 0.0f) {
            return;
        }
    }
}

} // namespace vorrel

/*
 * Turns typed text or steps into a stored override for one level and kind, and keeps the number
 * field in line with it. Both inputs end in Store, which clamps, shows and saves; Setup only
 * shows.
 */
#include "game/world/enemy_count_changer.h"

#include "engine/ui/widgets/number_field.h"
#include "game/core/data_asset_registry.h"
#include "game/world/enemies/enemy_data.h"
#include "game/world/enemy_editor_manager.h"

#include <charconv>

namespace vorrel {
int EnemyCountChanger::CapOf(EnemyType type)
{
    switch (type) {
    case EnemyType::Sheep:
        return 99;
    case EnemyType::Car_Panda:
        return 50;
    case EnemyType::Rabbit:
        return 20;
    default:
        return 10;
    }
}

void EnemyCountChanger::Setup()
{
    Object().Get<NumberField>()->SetContents(std::to_string(CurrentCount()));
}

void EnemyCountChanger::ValueChanged(const std::string& s)
{
    int count = 0;
    const char* end = s.data() + s.size();
    // Partly read text such as "12a" counts as 0. So does a number too big for an int, since
    // from_chars then leaves count at its initial 0.
    const bool isWhollyRead = std::from_chars(s.data(), end, count).ptr == end;
    Store(isWhollyRead ? count : 0);
}

void EnemyCountChanger::Step(int change)
{
    // The designed count may exceed the cap, so it is capped before the step: from 120 sheep, -1
    // gives 98, where 119 would only clamp back to 99.
    Store(std::min(CurrentCount(), CapOf(enemyType)) + change);
}

int EnemyCountChanger::CurrentCount() const
{
    const auto& waves = DataAssetRegistry::EnemyData().SpawnListOf(EraManager::CurrentEra());
    const auto wave = std::ranges::find(waves, disasterLevel, &EnemySpawn::disasterLevel);
    const int designed = wave == waves.end() ? 0 : wave->EnemySpawnCount(enemyType);
    return EnemyEditorManager::Instance()->Count(designed, disasterLevel, enemyType);
}

void EnemyCountChanger::Store(int count)
{
    count = std::clamp(count, 0, CapOf(enemyType));
    Object().Get<NumberField>()->SetContents(std::to_string(count));
    EnemyEditorManager::Instance()->ValueChanged(disasterLevel, enemyType, count);
}

} // namespace vorrel

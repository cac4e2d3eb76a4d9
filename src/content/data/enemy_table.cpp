#include "content/data/data_assets.h"

#include "content/enemies/enemy_templates.h"
#include "content/sounds/enemy_voices.h"
#include "engine/base/fatal_error.h"
#include "engine/storage/data_node.h"
#include "game/world/enemies/enemy_data.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorrel::data {
namespace {

EnemyAttack ReadAttack(const DataNode& row)
{
    return {
        .AttackName = row["AttackName"].AsString(),
        .Damage = row["Damage"].AsInt(),
        .DamageInterval = row["DamageInterval"].AsFloat(),
        .activateRagdoll = row["activateRagdoll"].AsBool(),
        .effectType = row["effectType"].AsEnum<EffectType>(),
    };
}

/// The file lists the kinds in any order; one that it leaves out keeps an empty row.
std::vector<Enemy> ReadKinds(const DataNode& list)
{
    std::vector<Enemy> kinds(enemyTypeCount);
    for (int type = 0; type < enemyTypeCount; ++type)
        kinds[type].enemyType = EnemyType(type);
    for (const DataNode& row : list.Items()) {
        Enemy& kind = kinds[int(row["enemyType"].AsEnum<EnemyType>())];
        kind.Durability = row["Durability"].AsFloat();
        kind.IsPolice = row["IsPolice"].AsBool();
        kind.EnemyPrefab = EnemyTemplate(kind.enemyType);
        kind.DeadRagdoll = DeadBodyTemplate(kind.enemyType);
        kind.Voices_Damaged = sounds::EnemyVoices(kind.enemyType).damaged;
        kind.Voices_Dead = sounds::EnemyVoices(kind.enemyType).dead;
        for (const DataNode& attack : row["EnemyAttackList"].Items()) {
            // The templates find an attack by its name.
            if (std::ranges::count(kind.EnemyAttackList, attack["AttackName"].AsString(), &EnemyAttack::AttackName))
                attack["AttackName"].Reject("a second attack of this name");
            kind.EnemyAttackList.push_back(ReadAttack(attack));
        }
    }
    return kinds;
}

std::vector<EnemySpawn> ReadLevels(const DataNode& list)
{
    std::vector<EnemySpawn> levels;
    for (const DataNode& row : list.Items()) {
        EnemySpawn level{
            .disasterLevel = row["disasterLevel"].AsEnum<DisasterLevel>(),
            .NecessaryThrill = row["NecessaryThrill"].AsFloat(),
            .Hour = row["Hour"].AsInt(),
        };
        if (std::size_t(level.disasterLevel) != levels.size())
            row["disasterLevel"].Reject("the rows must come in the order of their levels");
        if (level.NecessaryThrill <= (levels.empty() ? 0.0f : levels.back().NecessaryThrill))
            row["NecessaryThrill"].Reject("the thresholds must rise");
        for (const DataNode& entry : row["EnemySpawnCountList"].Items())
            level.EnemySpawnCountList.push_back({entry["enemyType"].AsEnum<EnemyType>(), entry["Count"].AsInt()});
        levels.push_back(std::move(level));
    }
    return levels;
}

EnemyDataScriptable LoadEnemies()
{
    const DataNode file = DataNode::Load("tables/enemies.json");
    return {
        .EnemyList = ReadKinds(file["EnemyList"]),
        .EnemySpawnList = ReadLevels(file["EnemySpawnList"]),
        .EnemySpawnList_Future = ReadLevels(file["EnemySpawnList_Future"]),
    };
}

} // namespace

std::shared_ptr<const EnemyDataScriptable> Enemies()
{
    static const auto table = std::make_shared<EnemyDataScriptable>(LoadEnemies());
    return table;
}

int EnemyAttackIndex(EnemyType enemyType, std::string_view attackName)
{
    const std::vector<EnemyAttack>& attacks = Enemies()->EnemyList.at(std::size_t(enemyType)).EnemyAttackList;
    // A kind that the table leaves out, as the capstan's sheep are, strikes without harm.
    if (attacks.empty())
        return noAttack;
    const auto row = std::ranges::find(attacks, attackName, &EnemyAttack::AttackName);
    if (row == attacks.end())
        throw FatalError(fmt::format("tables/enemies.json: EnemyList: {} has no attack named \"{}\"",
                                     EnumName(enemyType), attackName));
    return int(row - attacks.begin());
}

} // namespace vorrel::data

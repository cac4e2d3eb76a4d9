/*
 * Reads the deer's attack rows from JSON into a table ordered by attack type. Each row goes into
 * the slot of its type, and the slots are then copied out in enum order, so the file's order
 * doesn't matter, while duplicates and gaps are both rejected. Attacks loads the file on its first
 * call and shares that one table afterwards.
 */
#include "content/data/data_assets.h"

#include "engine/storage/data_node.h"
#include "game/player/combat/deer_attack_data.h"

#include <fmt/format.h>

#include <optional>

namespace vorrel::data {
DeerAttackDataScriptable ReadAttackList(const DataNode& list)
{
    std::vector<std::optional<DeerAttack>> rows(attackTypeCount);
    for (const DataNode& row : list.Items()) {
        const auto type = row["vAttackType"].AsEnum<VAttackType>();
        std::optional<DeerAttack>& place = rows.at(std::size_t(type));
        if (place)
            row["vAttackType"].Reject("a second row for this type");
        place = DeerAttack{
            .vAttackType = type,
            .Damage = row["Damage"].AsInt(),
            .DamageInterval = row["DamageInterval"].AsFloat(),
            .activateRagdoll = row["activateRagdoll"].AsBool(),
            .effectType = row["effectType"].AsEnum<EffectType>(),
        };
    }
    DeerAttackDataScriptable table;
    // Afterwards AttackList[n] holds type n: rows given as types 2, 0, 1 come out as 0, 1, 2.
    for (int type = 0; type < attackTypeCount; ++type) {
        if (!rows[type])
            list.Reject(fmt::format("no row for \"{}\"", EnumName(VAttackType(type))));
        table.AttackList.push_back(*rows[type]);
    }
    return table;
}

std::shared_ptr<const DeerAttackDataScriptable> Attacks()
{
    static const auto table =
        std::make_shared<DeerAttackDataScriptable>(ReadAttackList(DataNode::Load("tables/attacks.json")["AttackList"]));
    return table;
}

} // namespace vorrel::data

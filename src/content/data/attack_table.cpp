#include "content/data/data_assets.h"

#include "engine/storage/data_node.h"
#include "game/player/combat/deer_attack_data.h"

namespace vorrel::data {
namespace {

DeerAttackDataScriptable LoadAttacks()
{
    DeerAttackDataScriptable table;
    for (const DataNode& row : DataNode::Load("tables/attacks.json")["AttackList"].Items()) {
        const auto type = row["vAttackType"].AsEnum<VAttackType>();
        if (std::size_t(type) != table.AttackList.size())
            row["vAttackType"].Reject("the rows must come in the order of their types");
        table.AttackList.push_back({
            .vAttackType = type,
            .Damage = row["Damage"].AsInt(),
            .DamageInterval = row["DamageInterval"].AsFloat(),
            .activateRagdoll = row["activateRagdoll"].AsBool(),
            .effectType = row["effectType"].AsEnum<EffectType>(),
        });
    }
    return table;
}

} // namespace

std::shared_ptr<const DeerAttackDataScriptable> Attacks()
{
    static const auto table = std::make_shared<DeerAttackDataScriptable>(LoadAttacks());
    return table;
}

} // namespace vorrel::data

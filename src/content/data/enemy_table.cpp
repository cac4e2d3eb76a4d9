/*
 * Loads the enemy kinds, their attacks and the spawn levels from tables/enemies.json, checking
 * them on the way. Reading the kinds fills two structures in step: the rules that the game sees,
 * and the moves, which are found by the same kind and attack index. Enemies gives out the rules
 * alone, while EnemyAttackMove finds an attack's index in the rules and uses it on the moves. All
 * of them go through Table, which loads the file once, on first use.
 */
#include "content/data/data_assets.h"

#include "content/data/table_checks.h"
#include "content/enemies/enemy_templates.h"
#include "content/sounds/enemy_voices.h"
#include "engine/base/fatal_error.h"
#include "engine/storage/data_node.h"
#include "game/world/enemies/enemy_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace vorrel::data {
namespace {

/// The rules' table and, beside each of its attack rows, the move that makes it.
struct EnemyTable {
    EnemyDataScriptable rules;
    // An empty optional stands for an attack whose row has no Move. For each kind, this list must
    // stay as long as its EnemyAttackList, or an index would pick another attack's move.
    std::vector<std::vector<std::optional<AttackMove>>> moves; ///< By EnemyType, then as EnemyAttackList.
};

/// The numbers that each kind of move has; Lunge may be left out, for a strike that stands still.
const std::map<AttackMove::Kind, std::vector<std::pair<std::string_view, float AttackMove::*>>> moveNumbers{
    {AttackMove::Kind::Strike,
     {{"WindUp", &AttackMove::WindUp}, {"Lunge", &AttackMove::Lunge}, {"Radius", &AttackMove::Radius}}},
    {AttackMove::Kind::Charge,
     {{"WindUp", &AttackMove::WindUp}, {"Speed", &AttackMove::Speed}, {"Length", &AttackMove::Length}}},
    {AttackMove::Kind::Discharge,
     {{"WindUp", &AttackMove::WindUp}, {"Reach", &AttackMove::Reach}, {"Duration", &AttackMove::Duration}}},
    {AttackMove::Kind::Spray, {{"WindUp", &AttackMove::WindUp}, {"Duration", &AttackMove::Duration}}},
    {AttackMove::Kind::Animated, {{"Radius", &AttackMove::Radius}}},
};

AttackMove ReadMove(const DataNode& move)
{
    AttackMove read{.kind = move["Kind"].AsEnum<AttackMove::Kind>()};
    // at() throws for a kind without an entry, so a new AttackMove::Kind needs its numbers listed
    // in moveNumbers too.
    const auto& numbers = moveNumbers.at(read.kind);
    // Looks for fields that don't belong before reading any number. A Charge with a Radius is
    // rejected here, where it would otherwise be ignored and leave the designer wondering why it
    // has no effect.
    for (const std::string& field : move.Fields()) {
        if (field != "Kind" &&
            std::ranges::find(numbers, field, &std::pair<std::string_view, float AttackMove::*>::first) ==
                numbers.end())
            move[field].Reject(fmt::format("a {} has no such number", EnumName(read.kind)));
    }
    // Now each number of the kind must be present, apart from Lunge. A Strike with WindUp 0.5 and
    // Radius 2 passes and keeps Lunge at 0, as do the numbers of the other kinds, which aren't
    // touched.
    for (const auto& [field, number] : numbers) {
        if (field == "Lunge" && !move.Has(field))
            continue;
        // `number` is a pointer to a member, so this writes whichever field of `read` the table
        // pairs with the name.
        read.*number = Positive(move[field]);
    }
    return read;
}

EnemyAttack ReadAttack(const DataNode& row)
{
    EnemyAttack attack{
        .AttackName = row["AttackName"].AsString(),
        .Damage = row["Damage"].AsInt(),
        .DamageInterval = row["DamageInterval"].AsFloat(),
        .activateRagdoll = row["activateRagdoll"].AsBool(),
        .effectType = row["effectType"].AsEnum<EffectType>(),
    };
    // Throw is optional, but it is refused on an attack that leaves the ragdoll off, so the two
    // fields can't contradict each other.
    if (row.Has("Throw")) {
        const DataNode& throw_ = row["Throw"];
        if (!attack.activateRagdoll)
            throw_.Reject("only an attack that activates the ragdoll throws");
        attack.Throw = EnemyThrow{.Back = Positive(throw_["Back"]), .Up = Positive(throw_["Up"])};
    }
    return attack;
}

/// The file lists the kinds in any order; one that it leaves out keeps an empty row.
std::vector<Enemy> ReadKinds(const DataNode& list, std::vector<std::vector<std::optional<AttackMove>>>& moves)
{
    // Both lists get a place for each enemy type before any row is read. A kind that the file
    // omits can thus still be looked up by its value and is found with no attacks.
    moves.assign(enemyTypeCount, {});
    std::vector<Enemy> kinds(enemyTypeCount);
    for (int type = 0; type < enemyTypeCount; ++type)
        kinds[type].enemyType = EnemyType(type);
    for (const DataNode& row : list.Items()) {
        Enemy& kind = kinds[int(row["enemyType"].AsEnum<EnemyType>())];
        kind.Durability = row["Durability"].AsFloat();
        kind.IsPolice = row["IsPolice"].AsBool();
        // Templates and voices are chosen by the type in code; the file supplies only the numbers,
        // the police flag and the attacks.
        kind.EnemyPrefab = EnemyTemplate(kind.enemyType);
        kind.DeadRagdoll = DeadBodyTemplate(kind.enemyType);
        kind.Voices_Damaged = sounds::EnemyVoices(kind.enemyType).damaged;
        kind.Voices_Dead = sounds::EnemyVoices(kind.enemyType).dead;
        for (const DataNode& attack : row["EnemyAttackList"].Items()) {
            // The templates find an attack by its name.
            if (std::ranges::count(kind.EnemyAttackList, attack["AttackName"].AsString(), &EnemyAttack::AttackName))
                attack["AttackName"].Reject("a second attack of this name");
            // The attack and its move are pushed together, with nullopt where there is no Move,
            // and this is what keeps the two lists on the same index.
            kind.EnemyAttackList.push_back(ReadAttack(attack));
            moves[int(kind.enemyType)].push_back(attack.Has("Move") ? std::optional(ReadMove(attack["Move"]))
                                                                    : std::nullopt);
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
        // The number of levels read so far is the level expected next: the first row must be level
        // 0, and the third, with two already stored, level 2. A level's value is therefore its
        // index in the result.
        if (std::size_t(level.disasterLevel) != levels.size())
            row["disasterLevel"].Reject("the rows must come in the order of their levels");
        // Each threshold must be above the one before, and the first above 0: 100 then 250 passes,
        // while 100 then 100, or a first row of 0, is rejected.
        if (level.NecessaryThrill <= (levels.empty() ? 0.0f : levels.back().NecessaryThrill))
            row["NecessaryThrill"].Reject("the thresholds must rise");
        for (const DataNode& entry : row["EnemySpawnCountList"].Items())
            level.EnemySpawnCountList.push_back({entry["enemyType"].AsEnum<EnemyType>(), entry["Count"].AsInt()});
        levels.push_back(std::move(level));
    }
    return levels;
}

EnemyTable LoadEnemies()
{
    const DataNode file = DataNode::Load("tables/enemies.json");
    EnemyTable table;
    // ReadKinds fills table.moves as a side effect while the rules are being built. Assigning the
    // rules afterwards leaves the moves alone, as they are a separate member.
    table.rules = {
        .EnemyList = ReadKinds(file["EnemyList"], table.moves),
        .EnemySpawnList = ReadLevels(file["EnemySpawnList"]),
        .EnemySpawnList_Future = ReadLevels(file["EnemySpawnList_Future"]),
    };
    return table;
}

const std::shared_ptr<const EnemyTable>& Table()
{
    static const std::shared_ptr<const EnemyTable> table = std::make_shared<EnemyTable>(LoadEnemies());
    return table;
}

} // namespace

std::shared_ptr<const EnemyDataScriptable> Enemies()
{
    // Shares ownership of the whole EnemyTable but points at its rules, so nothing is copied and
    // the table lives as long as any such pointer.
    return {Table(), &Table()->rules};
}

int EnemyAttackIndex(EnemyType enemyType, std::string_view attackName)
{
    // The pointer from Enemies() is gone after this statement, but the reference stays valid
    // because the static in Table holds the data.
    const std::vector<EnemyAttack>& attacks = Enemies()->EnemyList.at(std::size_t(enemyType)).EnemyAttackList;
    // A kind that the table leaves out, as the capstan's sheep are, strikes without harm.
    if (attacks.empty())
        return noAttack;
    const auto row = std::ranges::find(attacks, attackName, &EnemyAttack::AttackName);
    if (row == attacks.end())
        throw FatalError(fmt::format("tables/enemies.json: EnemyList: {} has no attack named \"{}\"",
                                     EnumName(enemyType), attackName));
    // The distance from the start is the index: a name found in the third row gives 2.
    return int(row - attacks.begin());
}

const AttackMove& EnemyAttackMove(EnemyType enemyType, std::string_view attackName, AttackMove::Kind kind)
{
    const int index = EnemyAttackIndex(enemyType, attackName);
    // A null pointer stands for a kind without attacks, so that noAttack, which is -1, is never
    // used as an index.
    const std::optional<AttackMove>* move =
        index == noAttack ? nullptr : &Table()->moves.at(std::size_t(enemyType)).at(std::size_t(index));
    // Three cases end in this one error: the kind has no attacks, the attack has no Move, or its
    // Move is of another Kind. A kind left out of the table therefore throws here, though
    // EnemyAttackIndex accepts it.
    if (!move || !*move || (*move)->kind != kind)
        throw FatalError(fmt::format("tables/enemies.json: EnemyList: {}'s attack \"{}\" needs a Move of the Kind {}",
                                     EnumName(enemyType), attackName, EnumName(kind)));
    // The first star follows the pointer and the second opens the optional. The reference leads
    // into the static table, so callers may keep it while the game runs.
    return **move;
}

} // namespace vorrel::data

#pragma once

#include "game/core/data_asset_registry.h"
#include "game/world/enemies/enemy_type.h"

#include <string_view>

namespace vorrel {
class DataNode;
}

/// The designers' tables. Each is loaded once and shared; a mistake in a file throws a FatalError that names it.
namespace vorrel::data {

std::shared_ptr<const VORRELSettingScriptable> DeveloperSwitches();
std::shared_ptr<const ConstantScriptable> Constants();
std::shared_ptr<const DeerAttackDataScriptable> Attacks();
/// What Attacks reads from its file: the rows in any order, each under the name of its type. The game reads them by
/// type, so each type has exactly one row.
DeerAttackDataScriptable ReadAttackList(const DataNode& list);
std::shared_ptr<const EnemyDataScriptable> Enemies();
std::shared_ptr<const EffectDataScriptable> Effects();

/// No attack row: the index of a strike by a kind that the table leaves out.
inline constexpr int noAttack = -1;

/// The place of a kind's attack in its EnemyAttackList, found by the attack's name; a name that a kind of the table
/// lacks throws, and a kind that the table leaves out has noAttack.
int EnemyAttackIndex(EnemyType enemyType, std::string_view attackName);

/// How an enemy makes one of its attacks: the "Move" of the attack's row in tables/enemies.json. Times are in seconds,
/// speeds in m/s, distances in metres; each kind of move has its own numbers, and the others stay 0.
struct AttackMove {
    /// Animated: a volume that the creature's own animation switches on, and so times; it has only a radius.
    enum class Kind { Strike, Charge, Discharge, Spray, Animated };
    Kind kind = Kind::Strike;
    float WindUp = 0.0f;   ///< Of the warning before it hurts.
    float Lunge = 0.0f;    ///< Strike: how fast it goes forward meanwhile.
    float Radius = 0.0f;   ///< Strike, Animated: of what it hurts.
    float Speed = 0.0f;    ///< Charge.
    float Length = 0.0f;   ///< Charge: of the run.
    float Reach = 0.0f;    ///< Discharge: beyond its front, all round.
    float Duration = 0.0f; ///< Discharge, Spray.
};

/// The move of a kind's attack, found by the attack's name; throws, naming the file, where the kind lacks the attack
/// or its row lacks a move of that kind.
const AttackMove& EnemyAttackMove(EnemyType enemyType, std::string_view attackName, AttackMove::Kind kind);

} // namespace vorrel::data

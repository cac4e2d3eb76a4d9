#pragma once

#include "game/core/constant_scriptable.h"
#include "game/core/singleton_behaviour.h"
#include "game/core/vorrel_setting_scriptable.h"

namespace vorrel {

struct DeerAttackDataScriptable;
struct EffectDataScriptable;
struct EnemyDataScriptable;
struct TVManData;

/// Gives the rules the designers' tables, which never change during play.
/// The getters throw a FatalError in a scene that lacks the registry or the table.
class DataAssetRegistry : public SingletonBehaviour<DataAssetRegistry> {
public:
    std::shared_ptr<const VORRELSettingScriptable> vORRELSetting;
    std::shared_ptr<const DeerAttackDataScriptable> deerAttackData;
    std::shared_ptr<const EnemyDataScriptable> enemyData;
    std::shared_ptr<const EffectDataScriptable> effectData;
    std::shared_ptr<const ConstantScriptable> constant;
    std::shared_ptr<const vorrel::TVManData> tvManData;

    static const VORRELSettingScriptable& VORRELSetting();
    static const DeerAttackDataScriptable& DeerAttackData();
    static const EnemyDataScriptable& EnemyData();
    static const EffectDataScriptable& EffectData();
    static const ConstantScriptable& Constant();
    static const vorrel::TVManData& TVManData();
};

} // namespace vorrel

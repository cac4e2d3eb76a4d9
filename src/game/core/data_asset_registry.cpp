/*
 * Serves the data tables through static getters that share one check. Each getter hands Require a
 * pointer to its member and a name for the error message. The references lead into objects held by
 * the registry's shared pointers, so don't keep one beyond the life of its table.
 */
#include "game/core/data_asset_registry.h"

#include "engine/base/fatal_error.h"

namespace vorrel {
namespace {

template <class Asset>
const Asset& Require(std::shared_ptr<const Asset> DataAssetRegistry::*field, std::string_view name)
{
    const DataAssetRegistry* registry = DataAssetRegistry::Instance();
    // The order matters: the registry must be known to exist before its field is read through the
    // member pointer.
    if (!registry || !(registry->*field))
        throw FatalError(fmt::format("the scene has no data asset {}", name));
    return *(registry->*field);
}

} // namespace

const VORRELSettingScriptable& DataAssetRegistry::VORRELSetting()
{
    return Require(&DataAssetRegistry::vORRELSetting, "VORRELSetting");
}

const DeerAttackDataScriptable& DataAssetRegistry::DeerAttackData()
{
    return Require(&DataAssetRegistry::deerAttackData, "DeerAttackData");
}

const EnemyDataScriptable& DataAssetRegistry::EnemyData()
{
    return Require(&DataAssetRegistry::enemyData, "EnemyData");
}

const EffectDataScriptable& DataAssetRegistry::EffectData()
{
    return Require(&DataAssetRegistry::effectData, "EffectData");
}

const ConstantScriptable& DataAssetRegistry::Constant()
{
    return Require(&DataAssetRegistry::constant, "Constant");
}

const TVManData& DataAssetRegistry::TVManData()
{
    return Require(&DataAssetRegistry::tvManData, "TVManData");
}

} // namespace vorrel

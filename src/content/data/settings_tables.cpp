/*
 * Loads two small tables, the developer switches and the constants, each on the first call of its
 * function. Later calls return the same read-only object without touching the file.
 */
#include "content/data/data_assets.h"

#include "engine/storage/data_node.h"

namespace vorrel::data {

std::shared_ptr<const VORRELSettingScriptable> DeveloperSwitches()
{
    // The lambda runs once, to fill the static, and the parsed file is dropped when it ends.
    static const auto switches = [] {
        const DataNode file = DataNode::Load("config/developer_switches.json");
        return std::make_shared<VORRELSettingScriptable>(VORRELSettingScriptable{
            .IsDebug = file["IsDebug"].AsBool(),
            .UIActive = file["UIActive"].AsBool(),
            .NoDamage = file["NoDamage"].AsBool(),
            .MaxPower = file["MaxPower"].AsBool(),
        });
    }();
    return switches;
}

std::shared_ptr<const ConstantScriptable> Constants()
{
    static const auto constants = [] {
        const DataNode file = DataNode::Load("tables/constants.json");
        // Taken as they are: unlike the player's numbers, a zero or a negative one passes here.
        return std::make_shared<ConstantScriptable>(ConstantScriptable{
            .FORCE_SMALL = file["FORCE_SMALL"].AsFloat(),
            .FORCE_MEDIUM = file["FORCE_MEDIUM"].AsFloat(),
            .FORCE_LARGE = file["FORCE_LARGE"].AsFloat(),
            .NormalMappingWeight = file["NormalMappingWeight"].AsFloat(),
        });
    }();
    return constants;
}

} // namespace vorrel::data

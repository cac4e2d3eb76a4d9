#include "content/framework_content.h"

#include "content/phone/stand_in_phone_host.h"
#include "content/screens/promotion_panel.h"
#include "engine/scene/catalog.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/services/scriptable_tlad_config.h"
#include "game/services/tolvane_tracker_tenjin.h"

namespace vorrel {
namespace {

using com::pelidor::tolvane::plugin::ScriptableTLADConfig;
using com::pelidor::tolvane::plugin::TolvaneTrackerTenjin;

/// A packaged text, or nothing when it is missing: the framework treats a missing resource as empty.
std::function<std::string()> PackagedText(std::string file)
{
    return [file] { return ReadFile(AssetFolder() / "config" / file).value_or(""); };
}

} // namespace

void RegisterFrameworkContent(Catalog& catalog)
{
    catalog.AddStartUpHook(InstallStandInPhoneHost);
    catalog.AddResource<std::string>(TolvaneTrackerTenjin::configPath, PackagedText("TenjinConf.json"));
    catalog.AddResource<std::string>(ScriptableTLADConfig::idsPath, PackagedText("TLADLocalData.json"));
    // Its defaults send every kind of advertisement to the phone's ad library.
    catalog.AddResource<std::shared_ptr<ScriptableTLADConfig>>(ScriptableTLADConfig::resourcePath,
                                                               [] { return std::make_shared<ScriptableTLADConfig>(); });
    RegisterPromotionPanels(catalog);
}

} // namespace vorrel

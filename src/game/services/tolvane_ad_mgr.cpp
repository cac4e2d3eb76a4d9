/*
 * Chooses, separately for banners, interstitials and rewarded videos, which advertisement
 * component serves the game, and starts the chosen ones once. Choose decides from the presence of
 * a phone host and from one platform field of the configuration, which GetConfig loads and caches.
 * Each choice is also kept in a member, which Init reuses when it is already filled.
 */
#include "game/services/tolvane_ad_mgr.h"

#include "engine/base/log.h"
#include "engine/platform/phone_host.h"
#include "engine/scene/catalog.h"
#include "game/services/tolvane_ad_pc_stub.h"
#include "game/services/tolvane_tladsdk_android.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

struct AdConfigCache : Service {
    std::shared_ptr<plugin::ScriptableTLADConfig> mScriptableTLADConfig;
};

} // namespace

std::shared_ptr<plugin::ScriptableTLADConfig> TolvaneAdMgr::GetConfig()
{
    AdConfigCache& cache = World::Get<AdConfigCache>();
    // Only a found configuration is cached; a failed lookup leaves the pointer empty, so the next
    // call searches again. LoadConfigureJson runs here only when the cache is filled, not at later
    // calls.
    if (!cache.mScriptableTLADConfig) {
        const std::any resource = Resources().FindResource(plugin::ScriptableTLADConfig::resourcePath);
        if (const auto* found = std::any_cast<std::shared_ptr<plugin::ScriptableTLADConfig>>(&resource);
            found && *found) {
            cache.mScriptableTLADConfig = *found;
            cache.mScriptableTLADConfig->LoadConfigureJson();
        }
    }
    return cache.mScriptableTLADConfig;
}

TolvaneAdTemplate& TolvaneAdMgr::Choose(plugin::E_AndroidAdPlatform plugin::ScriptableTLADConfig::*platform,
                                        Ref<TolvaneAdTemplate>& chosen)
{
    // The stub is the default: it serves without a host, without a configuration, and for any
    // platform other than TLADSDK. The pointer to member lets the three callers share this logic,
    // each naming its own field.
    bool isPhoneNetwork = false;
    if (Host()) {
        const std::shared_ptr<plugin::ScriptableTLADConfig> config = GetConfig();
        if (!config)
            LogWarning("Ad config ScriptableTLADConfig not found");
        else
            isPhoneNetwork = (*config).*platform == plugin::E_AndroidAdPlatform::TLADSDK;
    }
    TolvaneAdTemplate& plugin = isPhoneNetwork
                                    ? static_cast<TolvaneAdTemplate&>(GetAdComponent<plugin::TolvaneTLADSDKAndroid>())
                                    : GetAdComponent<plugin::TolvaneAdPCStub>();
    chosen = plugin;
    return plugin;
}

TolvaneAdTemplate& TolvaneAdMgr::GetBannerPlugin()
{
    return Choose(&plugin::ScriptableTLADConfig::AndroidBannerPlatform, bannerAdTemplateTemplate);
}

TolvaneAdTemplate& TolvaneAdMgr::GetInstPlugin()
{
    return Choose(&plugin::ScriptableTLADConfig::AndroidInstPlatform, instAdTemplateTemplate);
}

TolvaneAdTemplate& TolvaneAdMgr::GetRewardPlugin()
{
    return Choose(&plugin::ScriptableTLADConfig::AndroidVideoPlatform, rewardAdTemplate);
}

void TolvaneAdMgr::Init()
{
    // The flag is set before the plugins start, so a second call, even one made during a plugin's
    // Init, returns at once.
    if (std::exchange(isInit, true))
        return;
    Object().name = objectName;
    (bannerAdTemplateTemplate ? *bannerAdTemplateTemplate : GetBannerPlugin()).Init();
    (instAdTemplateTemplate ? *instAdTemplateTemplate : GetInstPlugin()).Init();
    (rewardAdTemplate ? *rewardAdTemplate : GetRewardPlugin()).Init();
    Log("[TolvaneAdMgr]ENABLE_AD_TEST is disabled, if you wanner show ad TEST,add ENABLE_AD_TEST to engine build "
        "options");
    Log("[TolvaneAdMgr]ENABLE_AD_LOG is disabled, if you wanner show ad log,add ENABLE_AD_LOG to engine build options");
}

} // namespace vorrel::com::pelidor::tolvane

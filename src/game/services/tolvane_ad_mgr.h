#pragma once

#include "game/framework/singleton.h"
#include "game/services/scriptable_tlad_config.h"
#include "game/services/tolvane_ad_template.h"

#include <memory>

namespace vorrel::com::pelidor::tolvane {

/// Chooses, at every ask, the plugin that serves each kind of advertisement: the stub on the desktop or without a
/// configuration, else what the configuration names. The plugins live on this object, which the phone's library
/// addresses as "TolvaneAdMgr".
class TolvaneAdMgr : public AppSingleton<TolvaneAdMgr> {
public:
    static constexpr const char* objectName = "TolvaneAdMgr";

    bool isInit = false;

    void Init();
    TolvaneAdTemplate& GetBannerPlugin();
    TolvaneAdTemplate& GetInstPlugin();
    TolvaneAdTemplate& GetRewardPlugin();

    /// Loaded once in each run; null while there is none, and looked for again at the next ask.
    static std::shared_ptr<plugin::ScriptableTLADConfig> GetConfig();

private:
    TolvaneAdTemplate& Choose(plugin::E_AndroidAdPlatform plugin::ScriptableTLADConfig::*platform,
                              Ref<TolvaneAdTemplate>& chosen);

    template <class T>
    T& GetAdComponent()
    {
        return Object().GetOrAdd<T>();
    }

    Ref<TolvaneAdTemplate> bannerAdTemplateTemplate;
    Ref<TolvaneAdTemplate> instAdTemplateTemplate;
    Ref<TolvaneAdTemplate> rewardAdTemplate;
};

} // namespace vorrel::com::pelidor::tolvane

#pragma once

#include "game/framework/singleton.h"
#include "game/services/addon_broadcast.h"

namespace vorrel::com::pelidor::tolvane {

/// The way to the analytics trackers.
class TolvaneTrackerMgr : public AppSingleton<TolvaneTrackerMgr> {
public:
    bool isInit = false;

    /// Only the first call does anything.
    void Init();

    /// Made on first use, with the session tracker first and the attribution tracker second.
    AddonBroadcast& GetPlugin();
    std::string GetChannelID() { return GetPlugin().GetChannelID(); }

private:
    std::unique_ptr<AddonBroadcast> m_AddonBroadcast;
};

} // namespace vorrel::com::pelidor::tolvane

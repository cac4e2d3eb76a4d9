/*
 * Creates the trackers on demand and hands every caller the same broadcast, which the manager
 * owns. GetPlugin may be called before Init, but trackers made that way are not initialised until
 * Init runs.
 */
#include "game/services/tolvane_tracker_mgr.h"

#include "game/services/tolvane_tracker_td.h"
#include "game/services/tolvane_tracker_tenjin.h"

namespace vorrel::com::pelidor::tolvane {

void TolvaneTrackerMgr::Init()
{
    if (isInit)
        return;
    // Raised before the trackers start, so a nested call to Init returns at once.
    isInit = true;
    Object().name = "TolvaneTrackerMgr";
    GetPlugin().Init();
}

AddonBroadcast& TolvaneTrackerMgr::GetPlugin()
{
    if (!m_AddonBroadcast) {
        m_AddonBroadcast = std::make_unique<AddonBroadcast>();
        m_AddonBroadcast->RegisterAddon<plugin::TolvaneTrackerTD>();
        m_AddonBroadcast->RegisterAddon<plugin::TolvaneTrackerTenjin>();
    }
    return *m_AddonBroadcast;
}

} // namespace vorrel::com::pelidor::tolvane

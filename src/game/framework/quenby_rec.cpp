#include "game/framework/quenby_rec.h"

#include "engine/base/log.h"
#include "engine/platform/phone_host.h"
#include "engine/scene/find.h"
#include "game/framework/tl_app_state.h"
#include "game/framework/tolvane_system.h"
#include "game/framework/xplayer_prefs.h"
#include "game/services/game_ad_manager.h"
#include "game/services/game_consts.h"
#include "game/services/simple_webview.h"
#include "game/services/tl_core_utils.h"
#include "game/services/tolvane_app_rate.h"
#include "game/services/tolvane_tracker_mgr.h"

namespace vorrel {
namespace {

using namespace com::pelidor::tolvane;

constexpr const char* startsKey = "APPSTART_TIMES";
constexpr int mostCountedStarts = 100;
constexpr float rateDelay = 2.0f;

} // namespace

QuenbyRec* QuenbyRec::Instance()
{
    if (!_rec)
        _rec = FindFirst<QuenbyRec>();
    if (!_rec)
        LogError("QuenbyRecis nothing");
    return _rec.Get();
}

void QuenbyRec::OnCreated()
{
    if (Instance() != this) {
        Object().DestroyLater();
        return;
    }
    Object().KeepAcrossScenes();
    TolvaneSystem::InitAllSystem();
    XPlayerPrefs::Init();
    TolvaneAppRate::Init();
    TLAppState::Instance().Initialize();
    Ref<QuenbyRec> self = this;
    TLAppState::Instance().BindEvent_OnGameIsFocused(
        [self] {
            if (self)
                self->OnGameRefocused();
        },
        "QuenbyRec->OnGameRefocused");
    After(Seconds{bannerDelay}, [this] { ShowBanner(); });
    GameAdManager::Instance().Init();
}

void QuenbyRec::ShowBanner()
{
    GameAdManager::Instance().ShowBanner();
}

void QuenbyRec::OnGameRefocused()
{
    // The first return to the foreground comes with start-up itself.
    if (++count > 1 && !isShownAd && Host()) {
        Log("OnGameRefocused");
        isShownAd = true;
    }
}

void QuenbyRec::ShowQuenbyAd()
{
    if (!TLCoreUtils::GetGameConf().ShowQuenbyAd)
        return;
    webview::SimpleWebview::ShowWebviewInformation(GameConsts::BUNDLE_ID, TolvaneTrackerMgr::Instance().GetChannelID(),
                                                   webview::SimpleWebview::CurrentPlatform(), [] {});
}

Routine QuenbyRec::TryRateStars()
{
    co_await Seconds{rateDelay};
    const int starts = XPlayerPrefs::GetInt(startsKey, 0) + 1;
    if (starts == 6 || starts == 7)
        TolvaneAppRate::ShowRateApp();
    XPlayerPrefs::SetInt(startsKey, std::min(starts, mostCountedStarts));
    XPlayerPrefs::Save();
    Log("app start times{}", std::min(starts, mostCountedStarts));
}

} // namespace vorrel

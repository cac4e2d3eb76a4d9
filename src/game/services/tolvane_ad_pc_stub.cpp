/*
 * Answers a reward or interstitial show by running its success action before the call returns, so
 * callers must be ready for it at once; an empty action is skipped, because calling an empty
 * std::function throws.
 */
#include "game/services/tolvane_ad_pc_stub.h"

#include "engine/base/log.h"

namespace vorrel::com::pelidor::tolvane::plugin {

void TolvaneAdPCStub::Init()
{
    LogWarning("[TolvaneAdPCStub::Init] Init TolvaneAdPCStub");
}

void TolvaneAdPCStub::ShowRewardAd(Action successCallback, Action /*failCallback*/)
{
    if (successCallback)
        successCallback();
}

void TolvaneAdPCStub::ShowInterstitial(Action successCallback, Action /*failCallback*/)
{
    if (successCallback)
        successCallback();
}

} // namespace vorrel::com::pelidor::tolvane::plugin

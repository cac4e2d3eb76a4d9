/*
 * Gives the game's store address: a market link built from BUNDLE_ID when there is a phone host,
 * otherwise the publisher's page, which may be empty. The review address is the same one.
 */
#include "game/services/game_consts.h"

#include "engine/platform/device.h"
#include "engine/platform/phone_host.h"
#include "game/services/product_config.h"

namespace vorrel {

const std::string GameConsts::BUNDLE_ID = DeviceProfile::applicationId;

std::string GameConsts::GAME_INFO_URL()
{
    return Host() ? "market://details?id=" + BUNDLE_ID : ProductConfig::Get().PublisherHomePage;
}

std::string GameConsts::GAME_REVIEW_URL()
{
    return GAME_INFO_URL();
}

} // namespace vorrel

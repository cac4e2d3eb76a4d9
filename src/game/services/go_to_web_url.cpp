/*
 * Opens the configured store page, or only writes a log line when the configuration leaves it
 * empty.
 */
#include "game/services/go_to_web_url.h"

#include "engine/base/log.h"
#include "engine/platform/system_links.h"
#include "game/services/product_config.h"

namespace vorrel {

void GoToWebURL::Go()
{
    const std::string& page = ProductConfig::Get().StorePage;
    if (page.empty())
        Log("no store page is configured");
    else
        OpenUrl(page);
}

} // namespace vorrel

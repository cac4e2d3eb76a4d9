/*
 * Holds the product's addresses in one World service, filled from the packaged JSON file when the
 * service is constructed. Get returns a reference into that service and Override replaces the
 * contents in place, so a reference taken earlier sees the new values.
 */
#include "game/services/product_config.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace vorrel {
namespace {

struct ProductConfigCache : Service {
    ProductConfigCache()
    {
        const std::optional<std::string> text = ReadFile(AssetFolder() / "config/product.json");
        try {
            // A missing file is parsed as an empty object, which leaves the fields empty without
            // an exception.
            const nlohmann::json json = nlohmann::json::parse(text.value_or("{}"));
            const auto read = [&json](const char* name, std::string& field) {
                if (json.contains(name))
                    field = json.at(name).get<std::string>();
            };
            read("PromotionServer", config.PromotionServer);
            read("PublisherHomePage", config.PublisherHomePage);
            read("StorePage", config.StorePage);
            read("IOSAppStoreAppId", config.IOSAppStoreAppId);
            // Comes after the file's own value so that the variable wins.
            if (const char* server = std::getenv("VORREL_PROMOTION_SERVER"))
                config.PromotionServer = server;
        } catch (const std::exception& error) {
            LogError("config/product.json: {}", error.what());
            // Drops the fields read before the failure: a number under "StorePage" throws when
            // "PromotionServer" is already filled.
            config = {};
        }
    }

    ProductConfig config;
};

} // namespace

const ProductConfig& ProductConfig::Get()
{
    return World::Get<ProductConfigCache>().config;
}

void ProductConfig::Override(ProductConfig config)
{
    World::Get<ProductConfigCache>().config = std::move(config);
}

} // namespace vorrel

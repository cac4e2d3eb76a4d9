#pragma once

#include <string>

namespace vorrel {

/// Addresses and ids that belong to the product, not to the code: read from the packaged "config/product.json", where
/// the environment variable VORREL_PROMOTION_SERVER may name another promotion server. An empty one is not
/// configured, and nothing is sent or opened for it.
struct ProductConfig {
    std::string PromotionServer; ///< Scheme and host of the publisher's cross-promotion server.
    std::string PublisherHomePage;
    std::string StorePage; ///< What the store button opens.
    std::string IOSAppStoreAppId;

    /// Read once in each run; a missing or broken file gives an empty one and a log line.
    static const ProductConfig& Get();

    /// For a run against other addresses, such as a developer's own server.
    static void Override(ProductConfig config);
};

} // namespace vorrel

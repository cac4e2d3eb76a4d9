#pragma once

#include <string>

namespace vorrel {

/// The product's constants.
class GameConsts {
public:
    /// The application identifier that the platform reports.
    static const std::string BUNDLE_ID;
    static constexpr const char* APP_NAME = "Vorrel";
    /// Product configuration; none is built in.
    static constexpr const char* IOS_APPSTORE_APP_ID = "";
    static constexpr const char* ADMOB_APP_ID = "";

    /// The store page of the game: on the phone the market address, elsewhere the publisher's home page.
    static std::string GAME_INFO_URL();
    static std::string GAME_REVIEW_URL();
};

} // namespace vorrel

#pragma once

#include "game/services/web_ad_info.h"

namespace vorrel::com::pelidor::tolvane::webview {

class QuenbyAdMsgParser {
public:
    /// The defaults for a text that does not start with a brace. Unreadable JSON throws.
    static WebAdInfo ParseJson(const std::string& msg);

    /// Every link around a picture in a page, the picture on the publisher's site.
    static WebAdInfo ParseHtml(const std::string& msg);
};

} // namespace vorrel::com::pelidor::tolvane::webview

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace vorrel::com::pelidor::tolvane::webview {

/// The publisher's answer: one tile for each item.
struct WebAdInfo {
    struct AdItem {
        std::string Link;  ///< Opened when the tile is clicked.
        std::string Image; ///< The tile's picture.
    };

    std::vector<AdItem> Items;
    std::string Layout = "layout_normal";
    std::string cfg_show_rate = "0";
    std::string inst_interval = "0";
    bool fcm = true;
};

/// A member that the text lacks keeps its default; one of the wrong type, a null list among them, throws.
void from_json(const nlohmann::ordered_json& json, WebAdInfo& info);
void from_json(const nlohmann::ordered_json& json, WebAdInfo::AdItem& item);

} // namespace vorrel::com::pelidor::tolvane::webview

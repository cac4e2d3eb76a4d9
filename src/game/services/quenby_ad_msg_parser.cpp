#include "game/services/quenby_ad_msg_parser.h"

#include "game/framework/framework_utils.h"
#include "game/services/product_config.h"

#include <regex>

namespace vorrel::com::pelidor::tolvane::webview {

void from_json(const nlohmann::ordered_json& json, WebAdInfo::AdItem& item)
{
    if (json.contains("Link"))
        json.at("Link").get_to(item.Link);
    if (json.contains("Image"))
        json.at("Image").get_to(item.Image);
}

void from_json(const nlohmann::ordered_json& json, WebAdInfo& info)
{
    if (json.contains("Items"))
        json.at("Items").get_to(info.Items);
    if (json.contains("Layout"))
        json.at("Layout").get_to(info.Layout);
    if (json.contains("cfg_show_rate"))
        json.at("cfg_show_rate").get_to(info.cfg_show_rate);
    if (json.contains("inst_interval"))
        json.at("inst_interval").get_to(info.inst_interval);
    if (json.contains("fcm"))
        json.at("fcm").get_to(info.fcm);
}

WebAdInfo QuenbyAdMsgParser::ParseJson(const std::string& msg)
{
    if (!msg.starts_with('{'))
        return {};
    return FrameworkUtils::JsonDeserialize<WebAdInfo>(msg).value_or(WebAdInfo{});
}

WebAdInfo QuenbyAdMsgParser::ParseHtml(const std::string& msg)
{
    std::string flat = msg;
    std::erase_if(flat, [](char c) { return c == '\r' || c == '\n'; });
    static const std::regex anchor(R"re(<a[^>]*href="([^"]+)"[^>]*>.*?<img[^>]*src="([^"]+)")re", std::regex::icase);
    WebAdInfo info;
    for (auto match = std::sregex_iterator(flat.begin(), flat.end(), anchor); match != std::sregex_iterator(); ++match)
        info.Items.push_back({(*match)[1].str(), ProductConfig::Get().PublisherHomePage + (*match)[2].str()});
    return info;
}

} // namespace vorrel::com::pelidor::tolvane::webview

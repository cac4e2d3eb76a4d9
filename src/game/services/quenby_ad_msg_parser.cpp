#include "game/services/quenby_ad_msg_parser.h"

#include "game/framework/framework_utils.h"
#include "game/services/product_config.h"

#include <algorithm>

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
    // Scanned by hand: a pattern matcher that backtracks recurses once a character and overflows the stack on a long
    // page.
    std::string flat = msg;
    std::erase_if(flat, [](char c) { return c == '\r' || c == '\n'; });
    std::string lower = flat;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    // The quoted value of an attribute that starts inside the tag opened at `tag`; where the value ends, or nothing.
    const auto attribute = [&](std::size_t tag, std::string_view name, std::string& value) -> std::size_t {
        const std::size_t at = lower.find(name, tag);
        if (at == std::string::npos || lower.find('>', tag) < at)
            return std::string::npos;
        const std::size_t start = at + name.size();
        const std::size_t end = flat.find('"', start);
        if (end == std::string::npos || end == start)
            return std::string::npos;
        value = flat.substr(start, end - start);
        return end;
    };
    WebAdInfo info;
    for (std::size_t anchor = lower.find("<a"); anchor != std::string::npos; anchor = lower.find("<a", anchor + 1)) {
        std::string link;
        const std::size_t linkEnd = attribute(anchor, "href=\"", link);
        const std::size_t tagEnd = linkEnd == std::string::npos ? linkEnd : flat.find('>', linkEnd);
        if (tagEnd == std::string::npos)
            continue;
        std::string picture;
        std::size_t pictureEnd = std::string::npos;
        for (std::size_t image = lower.find("<img", tagEnd); image != std::string::npos && pictureEnd == std::string::npos;
             image = lower.find("<img", image + 1))
            pictureEnd = attribute(image, "src=\"", picture);
        if (pictureEnd == std::string::npos)
            break;
        info.Items.push_back({link, ProductConfig::Get().PublisherHomePage + picture});
        anchor = pictureEnd;
    }
    return info;
}

} // namespace vorrel::com::pelidor::tolvane::webview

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
    // Scanned by hand, front to back: a pattern matcher that backtracks recurses once a character and overflows the
    // stack on a long page. Each search stays within its tag or stops the scan, so that no page costs more than a few
    // passes.
    constexpr std::size_t none = std::string::npos;
    std::string flat = msg;
    std::erase_if(flat, [](char c) { return c == '\r' || c == '\n'; });
    std::string lower = flat;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    // The quoted value of an attribute in the tag from `tag` to `close`, and in `end` where it ends; none when no quote
    // follows, since then no later tag has a value either.
    const auto valueOf = [&](std::size_t tag, std::size_t close, std::string_view name, std::size_t& end) {
        const std::size_t at = std::string_view(lower).substr(tag, close - tag).find(name);
        end = at == none ? close : flat.find('"', tag + at + name.size());
        return at == none || end == none ? std::string()
                                         : flat.substr(tag + at + name.size(), end - tag - at - name.size());
    };
    WebAdInfo info;
    for (std::size_t anchor = lower.find("<a"); anchor != none;) {
        const std::size_t close = lower.find('>', anchor);
        std::size_t linkEnd = none;
        const std::string link = close == none ? std::string() : valueOf(anchor, close, "href=\"", linkEnd);
        if (linkEnd == none)
            break;
        const std::size_t tagEnd = link.empty() ? none : flat.find('>', linkEnd);
        std::string picture;
        std::size_t pictureEnd = none;
        for (std::size_t image = tagEnd == none ? none : lower.find("<img", tagEnd); image != none && picture.empty();
             image = pictureEnd == none ? none : lower.find("<img", image + 1)) {
            const std::size_t imageClose = lower.find('>', image);
            picture = imageClose == none ? std::string() : valueOf(image, imageClose, "src=\"", pictureEnd);
            if (imageClose == none)
                pictureEnd = none;
        }
        if (!link.empty() && picture.empty())
            break; // No later anchor has a picture after it either.
        if (!link.empty())
            info.Items.push_back({link, ProductConfig::Get().PublisherHomePage + picture});
        anchor = lower.find("<a", link.empty() ? anchor + 1 : pictureEnd);
    }
    return info;
}

} // namespace vorrel::com::pelidor::tolvane::webview

#include "game/framework/framework_utils.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/storage/user_data.h"

#include <random>

namespace vorrel::com::pelidor::tolvane {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr const char* userIdKey = "player-uuid";

/// Far beyond any record that the framework reads.
constexpr int deepestNesting = 64;

std::string NewGuidDigits()
{
    std::random_device entropy;
    std::string digits;
    for (int i = 0; i < 4; ++i)
        digits += fmt::format("{:08x}", std::uint32_t(entropy()));
    return digits;
}

} // namespace

std::string_view FrameworkUtils::TrimByteOrderMarks(std::string_view text)
{
    while (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    while (text.ends_with(byteOrderMark))
        text.remove_suffix(byteOrderMark.size());
    return text;
}

nlohmann::ordered_json FrameworkUtils::ParseJson(std::string_view text)
{
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
        isTooDeep = isTooDeep || depth > deepestNesting;
        return !isTooDeep;
    };
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, watchDepth);
    if (isTooDeep)
        throw std::runtime_error(fmt::format("the JSON is nested more than {} deep", deepestNesting));
    return parsed;
}

std::string FrameworkUtils::GetRandomUserId()
{
    if (std::string stored = Preferences().Load(userIdKey, ""); !stored.empty()) {
        Log("{}", stored);
        return stored;
    }
    const std::string made = (Device().isPhone ? "android" : "player") + NewGuidDigits();
    Preferences().Save(userIdKey, made.c_str());
    return made;
}

} // namespace vorrel::com::pelidor::tolvane

#include "game/framework/framework_utils.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/storage/user_data.h"

#include <random>

namespace vorrel::com::pelidor::tolvane {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr const char* userIdKey = "player-uuid";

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

/*
 * Puts questions and orders to a Java utility class through the phone host and turns the replies
 * into plain C++ values. The questions that have a fallback go through Ask, which gives it for an
 * absent host, a HostCallError or a reply of another type. Orders and IsAppOnDevice fetch the host
 * themselves and differ in which failures they let through. GetGameConf builds on the asset reader
 * and parses its text, while the hash and locale helpers make no PhoneHost call here.
 */
#include "game/services/tl_core_utils.h"

#include "engine/base/digest.h"
#include "engine/base/log.h"
#include "engine/platform/system_links.h"
#include "game/framework/framework_utils.h"

namespace vorrel {
namespace {

using Arguments = std::vector<HostValue>;

/// The host's answer when it is of the wanted kind; the fallback when there is no host, the call fails or the answer
/// is of another kind.
template <class T>
T Ask(T fallback, const std::function<HostValue(PhoneHost&)>& call)
{
    PhoneHost* host = Host();
    if (!host)
        return fallback;
    try {
        const HostValue answer = call(*host);
        // get_if converts nothing: the reply must hold exactly T, so an int reply to a bool
        // question gives the fallback.
        const T* value = std::get_if<T>(&answer);
        return value ? *value : fallback;
    } catch (const HostCallError&) {
        return fallback;
    }
}

template <class T>
T AskUtility(T fallback, std::string_view method, Arguments arguments)
{
    return Ask<T>(fallback,
                  [&](PhoneHost& host) { return host.CallStatic(TLCoreUtils::JAVA_CLASS, method, arguments); });
}

// Gives an empty HostValue without a host. The lambdas passed to Ask call this inside themselves,
// so a HostCallError from the field read ends in the fallback too.
HostValue Activity()
{
    PhoneHost* host = Host();
    return host ? host->GetStaticField(TLCoreUtils::ENGINE_JAVA_CLASS, "currentActivity") : HostValue();
}

/// A method of the running activity itself.
HostValue CallActivity(PhoneHost& host, std::string_view method)
{
    const HostValue activity = Activity();
    const auto* object = std::get_if<HostObject>(&activity);
    // Turned into a HostCallError so that Ask, through which both users of this helper come,
    // answers with the fallback.
    if (!object)
        throw HostCallError("there is no activity");
    return host.CallMethod(*object, method, {});
}

} // namespace

HostValue TLCoreUtils::getEngineActivity()
{
    return Activity();
}

std::string TLCoreUtils::ReadTextFileFromAssets(const std::string& fileName)
{
    // A missing host, a failed call and an empty file all give the same empty string, which
    // GetGameConf takes as "use the defaults".
    return Ask<std::string>("", [&](PhoneHost& host) {
        return host.CallStatic(JAVA_CLASS, "readTextFileFromAssets", {getEngineActivity(), fileName});
    });
}

std::string TLCoreUtils::GetDeviceCRC()
{
    return Ask<std::string>(
        "unknown", [](PhoneHost& host) { return host.CallStatic(JAVA_CLASS, "getDeviceCRC", {getEngineActivity()}); });
}

std::string TLCoreUtils::GetAppName()
{
    return Ask<std::string>(
        "unknown", [](PhoneHost& host) { return host.CallStatic(JAVA_CLASS, "getAppName", {getEngineActivity()}); });
}

std::string TLCoreUtils::GetAppVersion()
{
    return Ask<std::string>(
        "unknown", [](PhoneHost& host) { return host.CallStatic(JAVA_CLASS, "getAppVersion", {getEngineActivity()}); });
}

bool TLCoreUtils::IsDebugVersion()
{
    return Ask<bool>(
        false, [](PhoneHost& host) { return host.CallStatic(JAVA_CLASS, "isDebugVersion", {getEngineActivity()}); });
}

std::string TLCoreUtils::EncodeBase64(const std::string& value)
{
    return AskUtility<std::string>("", "encodeBase64", {value});
}

std::string TLCoreUtils::DecodeBase64(const std::string& value)
{
    return AskUtility<std::string>("", "decodeBase64", {value});
}

bool TLCoreUtils::isValidPositionID()
{
    return Ask<bool>(false, [](PhoneHost& host) { return CallActivity(host, "isValidPositionID"); });
}

bool TLCoreUtils::JoinQQGroup()
{
    return Ask<bool>(false, [](PhoneHost& host) { return CallActivity(host, "joinQQGroup"); });
}

void TLCoreUtils::ShowAlertDialog(const std::string& title, const std::string& desc)
{
    PhoneHost* host = Host();
    if (!host) {
        LogWarning("[{}]{}", title, desc);
        return;
    }
    // The argument list is built inside the try as well, so a failure to get the activity is
    // swallowed like a failing dialog.
    try {
        host->CallStatic(JAVA_CLASS, "showAlertDialog", {getEngineActivity(), title, desc});
    } catch (const HostCallError&) {
        // The player sees no dialog; there is nothing else to tell.
    }
}

void TLCoreUtils::BroadcastCommand(int code, const std::string& command)
{
    if (PhoneHost* host = Host())
        host->CallStatic(JAVA_CLASS, "broadcastCommand", {getEngineActivity(), code, command});
}

std::string TLCoreUtils::ShareText(const std::string& title, const std::string& desc, const std::string& url)
{
    // Title "A", text "b" and link "c" give "【A】", a line break and "b c"; with an empty title
    // only "b c" is left.
    return title.empty() ? fmt::format("{} {}", desc, url) : fmt::format("【{}】\n{} {}", title, desc, url);
}

void TLCoreUtils::SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                              const std::string& imagePath)
{
    if (PhoneHost* host = Host())
        host->CallStatic(JAVA_CLASS, "openShareDialog", {getEngineActivity(), ShareText(title, desc, url), imagePath});
}

bool TLCoreUtils::IsAppOnDevice(const std::string& packageName)
{
    PhoneHost* host = Host();
    if (!host)
        return false;
    // Not wrapped in Ask: a HostCallError here reaches the caller, while a missing host or a reply
    // that is no bool counts as not installed.
    const HostValue answer = host->CallStatic(JAVA_CLASS, "isAppOnDevice", {getEngineActivity(), packageName});
    const bool* installed = std::get_if<bool>(&answer);
    return installed && *installed;
}

void from_json(const nlohmann::ordered_json& json, TLCoreUtils::GameConf& conf)
{
    // For JSON that is no object, find gives end(), so the defaults stand. A member that is no
    // bool makes get throw, and GetGameConf then returns plain defaults, dropping members already
    // read.
    const auto read = [&json](const char* name, bool& field) {
        if (const auto found = json.find(name); found != json.end())
            field = found->get<bool>();
    };
    read("ShowQuenbyAd", conf.ShowQuenbyAd);
    read("ShowExternalLinks", conf.ShowExternalLinks);
    read("ShowContact", conf.ShowContact);
    read("ShowFcm", conf.ShowFcm);
}

TLCoreUtils::GameConf TLCoreUtils::GetGameConf()
{
    const std::string text = ReadTextFileFromAssets("GameConf.json");
    if (text.empty())
        return {};
    try {
        return com::pelidor::tolvane::FrameworkUtils::JsonDeserialize<GameConf>(text).value_or(GameConf{});
    } catch (const std::exception& error) {
        Log("GameConf.json cannot be read: {}", error.what());
        return {};
    }
}

std::string TLCoreUtils::GetMD5Hash(const std::string& msg)
{
    return Md5Hex(msg);
}

bool TLCoreUtils::isChineseUser()
{
    const std::string locale = PreferredLocale();
    // "zh_Hans_HK" passes by its prefix, while "zh_TW" and "zh_Hant_TW" match nothing. The other
    // three are compared whole.
    return locale == "zh_CN" || locale == "zh_SG" || locale.starts_with("zh_Hans") || locale == "zh";
}

} // namespace vorrel

/*
 * Answers the game's calls into the phone's libraries by comparing class and method names, and
 * throws `HostCallError` for a name it does not know. Static and object calls are first written to
 * `calls` and then passed on to the utility class, the activity, the files folder or the ad
 * bridge. Advertisements appear on a `StandInAdScreen`, and their outcome returns to the game as
 * messages through `PhoneHostLink`. The options are read anew for each advertisement, so a change
 * applies from the next one.
 */
#include "content/phone/stand_in_phone_host.h"

#include "content/phone/stand_in_ad_screen.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/system_links.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/user_data.h"
#include "engine/ui/phrases.h"
#include "game/framework/base64.h"

#include <cstdlib>

namespace vorrel {
namespace {

constexpr std::string_view utilityClass = "com.pelidor.tljniutils.tlcoreutils.TLCoreUtils";
constexpr std::string_view engineClass = "com.vorrel.engine.PlayerActivity";
constexpr std::string_view adBridgeClass = "com.pelidor.tolvane_adsdk.tladsdkhostbridge.HostBridge";
constexpr std::string_view linkClass = "com.pelidor.tolvane_payment_java.Corvayne";
constexpr int activityId = 1;
constexpr int bridgeId = 1;
constexpr int topGravity = 48;
constexpr std::string_view fileClass = "java.io.File";
constexpr int filesId = 1;

const HostObject activity{std::string(engineClass), activityId};
const HostObject bridge{std::string(adBridgeClass), bridgeId};
const HostObject filesFolder{std::string(fileClass), filesId};

// Gives the text of one argument for the call record. Strings go in bare, without quotes. The last
// branch takes what remains, an object, by its class name, so a new kind of value without a
// `className` fails to compile here.
std::string Describe(const HostValue& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(held);
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else
                return held.className;
        },
        value);
}

// The kind must match exactly: nothing is converted, so a bool is not accepted for an int. Indices
// count from zero, in the error text too. The result refers into `arguments` and lives no longer
// than that vector.
template <class T>
const T& Argument(const std::vector<HostValue>& arguments, std::size_t index, std::string_view method)
{
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    if (!value)
        throw HostCallError(fmt::format("{} has no argument {} of the right kind", method, index));
    return *value;
}

/// Only plain names in the packaged configuration folder, never a path elsewhere.
std::string ReadPackagedFile(const std::string& fileName)
{
    // Both slashes are refused on every platform, and the leading dot rules out "..", which
    // contains neither. A refused name and a missing file give the same error.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos || fileName.starts_with('.'))
        throw HostCallError("no packaged file " + fileName);
    std::optional<std::string> text = ReadFile(AssetFolder() / "config" / fileName);
    if (!text)
        throw HostCallError("no packaged file " + fileName);
    return *text;
}

// This is the 32-bit FNV-1a hash of "name/model", so the same device gives the same eight hex
// digits in every run. The cast to an unsigned byte matters: a negative char would otherwise
// spread its sign over the upper bits. Overflow simply wraps in unsigned arithmetic.
std::string DeviceChecksum()
{
    std::uint32_t hash = 2166136261u;
    for (const char c : Device().name + "/" + Device().model)
        hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return fmt::format("{:08x}", hash);
}

} // namespace

StandInHostOptions StandInHostOptions::FromEnvironment()
{
    StandInHostOptions options;
    const char* chosen = std::getenv("VORREL_PHONE_ADS");
    // A `string_view` may not be built from a null pointer, which is what `getenv` returns for a
    // variable that is not set.
    const std::string_view behaviour = chosen ? chosen : "";
    if (behaviour == "fail")
        options.outcome = AdOutcome::Fail;
    else if (behaviour == "silent")
        options.outcome = AdOutcome::Silent;
    else if (behaviour == "repeat")
        options.reportCount = 2;
    return options;
}

StandInPhoneHost::StandInPhoneHost(StandInHostOptions chosen) : options(chosen) {}

HostValue StandInPhoneHost::GetStaticField(std::string_view className, std::string_view field)
{
    if (className == engineClass && field == "currentActivity")
        return activity;
    throw HostCallError(fmt::format("no field {} in {}", field, className));
}

HostObject StandInPhoneHost::NewObject(std::string_view className)
{
    if (className != adBridgeClass)
        throw HostCallError(fmt::format("no class {}", className));
    // Numbering starts at 2 because 1 is the id of the shared bridge that `GetInstance` returns.
    return {std::string(className), nextObjectId++};
}

HostValue StandInPhoneHost::CallStatic(std::string_view className, std::string_view method,
                                       const std::vector<HostValue>& arguments)
{
    // The record is made before the call is handled, so calls that end in an error are in it too.
    // `CallUtility` also relies on it being the newest entry.
    std::string line(method);
    for (const HostValue& argument : arguments)
        line += " " + Describe(argument);
    calls.push_back(line);

    if (className == utilityClass)
        return CallUtility(method, arguments);
    if (className == adBridgeClass && method == "GetInstance")
        return bridge;
    if (className == linkClass && method == "OpenHpLink") {
        OpenUrl(Argument<std::string>(arguments, 0, method));
        return {};
    }
    throw HostCallError(fmt::format("no method {} in {}", method, className));
}

HostValue StandInPhoneHost::CallUtility(std::string_view method, const std::vector<HostValue>& arguments)
{
    // The first argument is passed over here and in `showAlertDialog`, so the ones that count
    // start at index 1.
    if (method == "readTextFileFromAssets")
        return ReadPackagedFile(Argument<std::string>(arguments, 1, method));
    if (method == "getDeviceCRC")
        return DeviceChecksum();
    if (method == "getAppName")
        return std::string("Vorrel");
    if (method == "getAppVersion")
        return std::string("stand-in");
    if (method == "isDebugVersion" || method == "isAppOnDevice")
        return false;
    if (method == "encodeBase64")
        return com::pelidor::tolvane::EncodeBase64(Argument<std::string>(arguments, 0, method));
    // Text that cannot be decoded gives an empty string, not an error.
    if (method == "decodeBase64")
        return com::pelidor::tolvane::DecodeBase64(Argument<std::string>(arguments, 0, method)).value_or("");
    if (method == "showAlertDialog") {
        Screen().ShowDialog(Argument<std::string>(arguments, 1, method), Argument<std::string>(arguments, 2, method));
        return {};
    }
    if (method == "broadcastCommand" || method == "openShareDialog") {
        // `CallStatic` has just added this call, so the last entry is the line to log.
        Log("[stand-in host] {}", calls.back());
        return {};
    }
    throw HostCallError(fmt::format("no method {} in the utility class", method));
}

HostValue StandInPhoneHost::CallMethod(const HostObject& target, std::string_view method,
                                       const std::vector<HostValue>& arguments)
{
    std::string line(method);
    for (const HostValue& argument : arguments)
        line += " " + Describe(argument);
    calls.push_back(line);

    // A method the activity does not know falls through the checks below to the error at the end.
    if (target == activity) {
        if (method == "isValidPositionID")
            return options.isPlacementValid;
        if (method == "joinQQGroup")
            return false;
        if (method == "getFilesDir")
            return filesFolder;
    }
    if (target == filesFolder && method == "getCanonicalPath") {
        std::error_code unused;
        const std::filesystem::path& folder = World::Get<UserData>().folder;
        if (folder.empty())
            throw HostCallError("this run keeps no files");
        // `weakly_canonical` also accepts a folder that does not exist yet. With an error code
        // passed in, a failure gives an empty path and does not throw.
        return std::filesystem::weakly_canonical(folder, unused).string();
    }
    if (target == bridge) {
        CallAdBridge(method, arguments);
        return {};
    }
    throw HostCallError(fmt::format("no method {} on {}", method, target.className));
}

// Turns the bridge's calls into changes on the screen. Both interstitial calls do the same, and
// their arguments, such as an interval, are ignored. The four names in the last condition are
// accepted without any effect.
void StandInPhoneHost::CallAdBridge(std::string_view method, const std::vector<HostValue>& arguments)
{
    if (method == "showInterstitialAd" || method == "showInterstitialAdWithTimeInterval")
        ShowAdvertisement(false);
    else if (method == "showVideoAd")
        ShowAdvertisement(true);
    else if (method == "setBannerLayoutGravity")
        Screen().SetBanner(Screen().IsShowingBanner(), Argument<int>(arguments, 0, method) == topGravity);
    else if (method == "showBannerAd" || method == "hideBannerAd") {
        // The banner's own anchor is the one record of its edge, so it is read back and passed on.
        // After a gravity of 48, showing or hiding the banner leaves it at the top.
        const auto* rect = Screen().banner ? Screen().banner->Get<RectTransform>() : nullptr;
        Screen().SetBanner(method == "showBannerAd", rect && rect->anchorMin == anchor::top);
    } else if (method != "initialize" && method != "enableDebugOutput" && method != "reportCustomEvent" &&
               method != "showTestPanel")
        throw HostCallError(fmt::format("no method {} on the ad bridge", method));
}

void StandInPhoneHost::Report(std::string objectName, std::string method)
{
    World::Get<PhoneHostLink>().Send(std::move(objectName), std::move(method), "");
}

// Plays one advertisement through. A video with `reportCount` 2 sends pause, waits 5 seconds, then
// sends live, complete, close, complete, close. An interstitial leaves out the complete reports.
// `Silent` and `Fail` return before the pause is sent, so no live message has to follow.
void StandInPhoneHost::ShowAdvertisement(bool isVideo)
{
    switch (options.outcome) {
    case StandInHostOptions::AdOutcome::Silent:
        return;
    case StandInHostOptions::AdOutcome::Fail:
        for (int i = 0; i < options.reportCount; ++i)
            Report("TLADHostMgr", "onShowFailedCallback");
        return;
    case StandInHostOptions::AdOutcome::Success:
        break;
    }
    Report("TolvaneAdMgr", "SEND_GAME_PAUSE");
    const float seconds = isVideo ? options.videoSeconds : options.interstitialSeconds;
    // Copied now, so that changing the options during the countdown does not alter this
    // advertisement's reports. The callback also holds `this`, so the host must outlive the
    // countdown.
    const int reports = options.reportCount;
    Screen().ShowFullScreen(Phrase(isVideo ? "phone.video" : "phone.advertisement"), seconds, [this, isVideo, reports] {
        // The game gets its time back before it hears that the advertisement closed.
        Report("TolvaneAdMgr", "SEND_GAME_LIVE");
        for (int i = 0; i < reports; ++i) {
            if (isVideo)
                Report("TLADHostMgr", "onADCompleteCallback");
            Report("TLADHostMgr", "onADCloseCallback");
        }
    });
}

// The screen is made on first use, and again if the old one is gone, so a run that shows nothing
// never builds it.
StandInAdScreen& StandInPhoneHost::Screen()
{
    if (!screen)
        screen = StandInAdScreen::Make();
    return *screen;
}

void InstallStandInPhoneHost()
{
    if (Device().isPhone && !Host())
        World::Get<PhoneHostLink>().Install(std::make_unique<StandInPhoneHost>(StandInHostOptions::FromEnvironment()));
}

// The cast gives null both when there is no host and when the host is of another class.
StandInPhoneHost* StandInHost()
{
    return dynamic_cast<StandInPhoneHost*>(Host());
}

} // namespace vorrel

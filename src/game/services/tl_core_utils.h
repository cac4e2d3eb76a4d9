#pragma once

#include "engine/platform/phone_host.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace vorrel {

/// The one way to the maker's utility library on the phone. Without a host, each question gets the answer that a
/// failed call gets.
class TLCoreUtils {
public:
    static constexpr const char* JAVA_CLASS = "com.pelidor.tljniutils.tlcoreutils.TLCoreUtils";
    /// The engine player's class, whose static field "currentActivity" is the running activity.
    static constexpr const char* ENGINE_JAVA_CLASS = "com.vorrel.engine.PlayerActivity";

    /// The packaged app switches. A member that the file lacks keeps its default.
    struct GameConf {
        bool ShowQuenbyAd = true;       ///< The cross-promotion panel may open.
        bool ShowExternalLinks = false; ///< The title shows its external links.
        bool ShowContact = false;       ///< The age-rating notes and the agreement toggle are shown and required.
        bool ShowFcm = true;
    };

    static std::string ReadTextFileFromAssets(const std::string& fileName);
    static std::string GetDeviceCRC();
    static std::string GetAppName();
    static std::string GetAppVersion();
    static bool IsDebugVersion();
    static std::string EncodeBase64(const std::string& value);
    static std::string DecodeBase64(const std::string& value);
    static bool isValidPositionID();
    static bool JoinQQGroup();

    /// On the desktop only a warning: the title in brackets, then the text.
    static void ShowAlertDialog(const std::string& title, const std::string& desc);

    /// Does nothing on the desktop. A failure on the phone reaches the caller.
    static void BroadcastCommand(int code, const std::string& command);

    /// The title, when there is one, stands in full-width brackets on a line of its own. A failure reaches the caller.
    static void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                            const std::string& imagePath);
    static bool IsAppOnDevice(const std::string& packageName);

    /// Read and parsed again at every call; the defaults when the file is missing or cannot be read.
    static GameConf GetGameConf();

    static std::string GetMD5Hash(const std::string& msg);
    static bool isChineseUser();

    /// The text that a share sends.
    static std::string ShareText(const std::string& title, const std::string& desc, const std::string& url);

private:
    static std::string getUtilClass() { return JAVA_CLASS; }
    static std::string getEngineClass() { return ENGINE_JAVA_CLASS; }
    static HostValue getEngineActivity();
};

void from_json(const nlohmann::ordered_json& json, TLCoreUtils::GameConf& conf);

} // namespace vorrel

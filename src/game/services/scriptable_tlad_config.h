#pragma once

#include <map>
#include <optional>
#include <string>

namespace vorrel::com::pelidor::tolvane::plugin {

enum class E_AndroidAdPlatform { NONE = 0, TLADSDK = 1 };
enum class E_IOSAdPlatform { NONE = 0, TradPlus = 2 };

/// Which ad network serves each kind of advertisement, and the network's ids. Designer data, at "TLAdConfigData".
class ScriptableTLADConfig {
public:
    static constexpr const char* resourcePath = "TLAdConfigData";
    static constexpr const char* idsPath = "AndroidConfig/TLADLocalData";

    static constexpr const char* BANNER_SUFFIX = ".banner";
    static constexpr const char* APPID_SUFFIX = ".appid";
    static constexpr const char* APPKEY_SUFFIX = ".appkey";
    static constexpr const char* INST_SUFFIX = ".inst";
    static constexpr const char* VIDEO_SUFFIX = ".video";
    static constexpr const char* VERSION_SUFFIX = ".version";
    static constexpr const char* CHANNEL_SUFFIX = ".channel";
    static constexpr const char* TAG_TradePlus = "tradplus";
    static constexpr const char* TAG_TAPDB = "tapdb";
    static constexpr const char* TAG_TALKINGDATA = "td";
    static constexpr const char* TAG_TLAD = "tlad";

    struct GameADIDItem {
        std::string Key;
        std::string Value;
    };

    E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::TLADSDK;
    E_IOSAdPlatform IOSBannerPlatform = E_IOSAdPlatform::TradPlus;
    E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::TLADSDK;
    E_IOSAdPlatform IOSInstPlatform = E_IOSAdPlatform::TradPlus;
    E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::TLADSDK;
    E_IOSAdPlatform IOSVideoAdPlatform = E_IOSAdPlatform::TradPlus;
    std::map<std::string, std::string> AdConfigureIDs;

    /// Reads the id file, when there is one, in place of the ids held now. A broken one is logged and changes nothing.
    void LoadConfigureJson();

    /// The id of a key, which may differ in the case of its letters; nothing for an unknown key.
    std::optional<std::string> GetAdConfigureID(const std::string& key) const;
};

} // namespace vorrel::com::pelidor::tolvane::plugin

#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/services/web_ad_info.h"

#include <functional>

namespace vorrel::com::pelidor::tolvane {

/// The cross-promotion panel's two requests. Both answer on the main thread; every unsuccessful end, a status that is
/// not a success among them, reaches `onFail` with a reason.
class QuenbyAdAdc {
public:
    static constexpr float listTimeout = 2.0f; ///< Seconds to connect, and again for the whole answer.
    static constexpr float pictureTimeout = 10.0f;

    static void HTTPReqJson(const std::string& uri, std::function<void(const std::string&)> onSuccess,
                            std::function<void(const std::string&)> onFail);

    /// A picture that cannot be decoded, or is too large, fails too.
    static void HTTPFetchTexture(Ref<SceneObject> parent, const std::string& url,
                                 std::function<void(SceneObject& parent, TexturePtr texture)> onSuccess,
                                 std::function<void(const std::string&)> onFail);

    static void FetchQuenbyAdcInfo(const std::string& packageName, const std::string& channelName,
                                   std::function<void(const webview::WebAdInfo&)> onSuccess,
                                   std::function<void(const std::string&)> onFail);
    static void FetchIDFA() {}

    /// Letters, digits and "-._~" stand; every other byte is written %XX.
    static std::string PercentEncode(std::string_view text);

    /// The request's text without the carriage returns, line feeds, blanks, semicolons and commas at its end.
    static std::string TrimReply(std::string_view text);
};

} // namespace vorrel::com::pelidor::tolvane

/*
 * Fetches the promotion list and its pictures over HTTP and turns each answer into a success or
 * failure callback. FetchQuenbyAdcInfo builds the list's address, HTTPReqJson downloads and checks
 * the text, and the parser makes a WebAdInfo of it. HTTPFetchTexture does the like for a picture
 * and hands over a decoded texture. Nothing is stored between requests, so the callbacks must
 * capture what they need later.
 */
#include "game/services/quenby_ad_adc.h"

#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/phone_host.h"
#include "engine/storage/image_file.h"
#include "game/services/product_config.h"
#include "game/services/quenby_ad_msg_parser.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

/// Says why a request did not succeed, in the log and to `onFail`.
void Fail(const HttpResponse& response, const std::function<void(const std::string&)>& onFail)
{
    std::string reason;
    switch (response.state) {
    // A finished request arrives here only when IsSuccess was false, so the status explains it: a
    // 404 gives "Request Finished with status 404".
    case HttpRequestState::Finished:
        reason = fmt::format("Request Finished with status {}", response.status);
        LogError("{}", reason);
        break;
    case HttpRequestState::Error:
        reason = "Request Finished with Error! " + (response.error.empty() ? "No Exception" : response.error);
        LogError("{}", reason);
        break;
    case HttpRequestState::Aborted:
        reason = "Request Aborted!";
        LogWarning("{}", reason);
        break;
    case HttpRequestState::ConnectionTimedOut:
        reason = "Connection Timed Out!";
        LogError("{}", reason);
        break;
    case HttpRequestState::TimedOut:
        reason = "Processing the request Timed Out!";
        LogError("{}", reason);
        break;
    }
    // The reason is already in the log by now, so a caller without a callback still leaves a
    // trace.
    if (onFail)
        onFail(reason);
}

} // namespace

std::string QuenbyAdAdc::PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        // isalnum is undefined for negative values, which a plain char may hold, hence the
        // unsigned byte. Text is encoded byte by byte: a blank becomes %20, and a two-byte UTF-8
        // letter becomes two such groups.
        const auto byte = std::uint8_t(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string QuenbyAdAdc::TrimReply(std::string_view text)
{
    // Works from the end only: "{};" followed by a line feed is cut to "{}", while leading blanks
    // stay. A text made up solely of these characters ends up empty.
    while (!text.empty() && std::string_view("\r\n ;,").find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    return std::string(text);
}

void QuenbyAdAdc::HTTPReqJson(const std::string& uri, std::function<void(const std::string&)> onSuccess,
                              std::function<void(const std::string&)> onFail)
{
    World::Get<HttpClient>().Get({.url = uri, .connectTimeout = listTimeout, .timeout = listTimeout},
                                 [onSuccess, onFail](const HttpResponse& response) {
                                     if (!response.IsSuccess())
                                         return Fail(response, onFail);
                                     // Trimming has to precede the brace test, since a final line
                                     // feed or semicolon would hide the closing brace.
                                     const std::string text = TrimReply(response.body);
                                     // Only the first and last characters are tested. A text such
                                     // as "{x}" passes, and its faulty syntax is left for the
                                     // parser to find.
                                     if (text.starts_with('{') && text.ends_with('}'))
                                         onSuccess(text);
                                     else
                                         onFail("not a valid json");
                                 });
}

void QuenbyAdAdc::HTTPFetchTexture(Ref<SceneObject> parent, const std::string& url,
                                   std::function<void(SceneObject& parent, TexturePtr texture)> onSuccess,
                                   std::function<void(const std::string&)> onFail)
{
    World::Get<HttpClient>().Get({.url = url, .connectTimeout = pictureTimeout, .timeout = pictureTimeout},
                                 [parent, onSuccess, onFail](const HttpResponse& response) {
                                     if (!response.IsSuccess())
                                         return Fail(response, onFail);
                                     std::optional<Texture> picture = DecodeImage(response.body);
                                     if (!picture) {
                                         onFail("not a usable picture");
                                         return;
                                     }
                                     // The parent may have been destroyed during the download; the
                                     // picture is then dropped and neither callback runs.
                                     if (parent)
                                         onSuccess(*parent, std::make_shared<Texture>(std::move(*picture)));
                                 });
}

void QuenbyAdAdc::FetchQuenbyAdcInfo(const std::string& packageName, const std::string& channelName,
                                     std::function<void(const webview::WebAdInfo&)> onSuccess,
                                     std::function<void(const std::string&)> onFail)
{
    const std::string& server = ProductConfig::Get().PromotionServer;
    if (server.empty()) {
        onFail("no promotion server is configured");
        return;
    }
    // Both names are encoded so that a reserved character cannot split the query: "a&b" is sent as
    // "a%26b" and stays one parameter.
    const std::string uri = server + fmt::format("/ads/?p={0}&b={1}&f=json&c={2}", Host() ? "android" : "ios",
                                                 PercentEncode(packageName), PercentEncode(channelName));
    HTTPReqJson(
        uri,
        [onSuccess, onFail](const std::string& text) {
            // ParseJson throws on unreadable JSON, and the catch turns that into a failure. An
            // exception from onSuccess itself is caught here too, in which case onFail runs after
            // it.
            try {
                onSuccess(webview::QuenbyAdMsgParser::ParseJson(text));
            } catch (const std::exception& error) {
                onFail(error.what());
            }
        },
        onFail);
}

} // namespace vorrel::com::pelidor::tolvane

/*
 * Shows the cross-promotion panel: builds the list's address, creates a panel for the screen's
 * orientation and fills it with one tile per item. The static ShowWebviewInformation calls create
 * the panel, whose ShowWebview fetches the list through TryReachUrl and BuildTiles, reveals the
 * panel and starts the delay before it takes clicks. isClickable and isClicked decide whether
 * Close acts, so a panel closes only once. A failed or empty list ends in the same Close, so
 * onCloseEvent runs then as well.
 */
#include "game/services/simple_webview.h"

#include "engine/base/log.h"
#include "engine/platform/phone_host.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_links.h"
#include "engine/scene/catalog.h"
#include "game/services/product_config.h"
#include "game/services/quenby_ad_adc.h"
#include "game/services/quenby_ad_msg_parser.h"
#include "game/services/tl_core_utils.h"

namespace vorrel::com::pelidor::tolvane::webview {
namespace {

constexpr const char* linkClass = "com.pelidor.tolvane_payment_java.Corvayne";
constexpr float clickableDelay = 0.2f; ///< Real seconds after the list came.

} // namespace

RuntimePlatform SimpleWebview::CurrentPlatform()
{
    return Host() ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
}

std::string SimpleWebview::GetRuntimePlatform()
{
    // Whatever is not Android is named "ios", the desktop player included.
    return CurrentPlatform() == RuntimePlatform::Android ? "android" : "ios";
}

bool SimpleWebview::IsLandscape()
{
    // A square screen counts as portrait.
    return Screen().height < Screen().width;
}

void SimpleWebview::ShowWebviewInformation(const std::string& packageName, const std::string& channelName,
                                           RuntimePlatform platform, std::function<void()> onClose)
{
    const std::string& server = ProductConfig::Get().PromotionServer;
    if (server.empty()) {
        Log("[SimpleWebview] no promotion server is configured");
        // No panel will exist to report its closing, so the callback runs here and the caller can
        // carry on.
        if (onClose)
            onClose();
        return;
    }
    const std::string address = server + fmt::format("/ads/?p={0}&b={1}&f=json&v={2}&c={3}",
                                                     platform == RuntimePlatform::IPhonePlayer ? "ios" : "android",
                                                     QuenbyAdAdc::PercentEncode(packageName), CurrentVersionCode,
                                                     QuenbyAdAdc::PercentEncode(channelName));
    ShowWebviewInformation(address, std::move(onClose));
}

void SimpleWebview::TestWebviewInformation()
{
    ShowWebviewInformation("com.android.test", "quenbyhub", RuntimePlatform::IPhonePlayer, [] {});
}

void SimpleWebview::ShowWebviewInformation(const std::string& url, std::function<void()> onClose)
{
    // With the panel switched off, the caller is answered at once, before any object is created.
    if (!TLCoreUtils::GetGameConf().ShowQuenbyAd) {
        if (onClose)
            onClose();
        return;
    }
    const bool landscape = IsLandscape();
    SceneObject& holder = NewObject(holderName);
    // The panel is created as a child of this holder, so it outlives a scene change together with
    // it.
    holder.KeepAcrossScenes();
    const Template panelTemplate =
        Resources().FindTemplate(std::string(panelPath) + (landscape ? "_landscape" : "_portrait"));
    if (!panelTemplate) {
        LogError("[SimpleWebview] there is no panel for this orientation");
        return;
    }
    SimpleWebview* panel = Instantiate(panelTemplate, {.parent = &holder}).Get<SimpleWebview>();
    if (!panel)
        return;
    // Set before the request starts, so that a failure finds the callback in place however early
    // it comes.
    panel->onCloseEvent = std::move(onClose);
    panel->ShowWebview(url, landscape);
}

void SimpleWebview::OnCreated()
{
    if (CloseButton)
        CloseButton->clicked.Add(*this, [this] { Close(); });
    // The panel stays transparent until its list has arrived; ShowWebview then raises alpha to 1.
    if (WebviewCanvas)
        WebviewCanvas->alpha = 0.0f;
}

void SimpleWebview::ShowWebview(const std::string& pUrl, bool /*isLandScape*/)
{
    // TryReachUrl judges success by whether this list is empty, so tiles of an earlier page must
    // not remain in it.
    viewButtons.clear();
    if (ItemContents) {
        for (SceneObject* tile : ItemContents->Object().Children())
            tile->DestroyLater();
    }
    // The answer may come after the panel is destroyed; the callbacks test this Ref before using
    // the panel.
    Ref<SimpleWebview> self = this;
    TryReachUrl(
        pUrl,
        [self, pUrl] {
            if (!self)
                return;
            // Keeps Close from acting until BecomeClickable has waited out its delay.
            self->isClickable = false;
            self->Url = pUrl;
            if (self->WebviewCanvas)
                self->WebviewCanvas->alpha = 1.0f;
            if (self->createDialog)
                self->createDialog->SetActive(true);
            self->StartRoutine(self->BecomeClickable());
        },
        [self, pUrl] {
            LogError("Url is not reachable {} skip loading", pUrl);
            if (!self)
                return;
            // Close returns at once while this is false, which would leave the failed panel in
            // place and onCloseEvent uncalled.
            self->isClickable = true;
            self->Close();
        });
}

void SimpleWebview::TryReachUrl(const std::string& url, std::function<void()> onSuccess, std::function<void()> onFail)
{
    Ref<SimpleWebview> self = this;
    QuenbyAdAdc::HTTPReqJson(
        url,
        [self, onSuccess, onFail](const std::string& text) {
            if (!self)
                return;
            // BuildTiles throws on unreadable JSON and on a panel or tile that lacks a needed
            // part. Tiles made before the throw go with the panel when the failure closes it.
            try {
                self->BuildTiles(text);
            } catch (const std::exception& error) {
                LogError("{}", error.what());
                onFail();
                return;
            }
            // A readable list without items, such as "{}", counts as a failure, so no empty panel
            // is shown.
            if (self->viewButtons.empty())
                onFail();
            else
                onSuccess();
        },
        [onFail](const std::string&) { onFail(); });
}

void SimpleWebview::BuildTiles(const std::string& text)
{
    WebAdInfo info = QuenbyAdMsgParser::ParseJson(text);
    if (info.Items.size() > mostTiles) {
        LogWarning("[SimpleWebview] the list names {} items; the first {} are shown", info.Items.size(), mostTiles);
        info.Items.resize(mostTiles);
    }
    for (const WebAdInfo::AdItem& item : info.Items) {
        if (!ItemSample || !ItemContents)
            throw std::runtime_error("the panel has no tile to copy");
        SceneObject& tile = Instantiate(ItemSample, {.parent = &ItemContents->Object()});
        tile.name = "[WebBtn]" + item.Link;
        // LayOutTiles skips inactive tiles, so this one takes up no room until it is activated.
        tile.SetActive(false);
        auto* button = tile.Get<TLViewButton>();
        if (!button)
            throw std::runtime_error("the tile has no button");
        button->HttpFetch(item);
        viewButtons.emplace_back(button);
    }
}

Routine SimpleWebview::BecomeClickable()
{
    // Counted in real time, so the wait does not depend on the speed of game time.
    co_await RealSeconds{clickableDelay};
    isClickable = true;
    for (const Ref<TLViewButton>& tile : viewButtons) {
        if (tile)
            tile->IsClickable = true;
    }
}

void SimpleWebview::LayOutTiles()
{
    if (!ItemContents)
        return;
    // The distance from the top to the next tile. With tileScale 1, tileGap 10 and two tiles 100
    // high, they land at 0 and -110, and top ends at 220.
    float top = 0.0f;
    for (const Ref<TLViewButton>& tile : viewButtons) {
        if (!tile || !tile->Object().IsActiveSelf())
            continue;
        RectTransform* rect = tile->Object().Get<RectTransform>();
        if (!rect)
            continue;
        tile->Object().SetLocalScale({tileScale, tileScale, 1.0f});
        rect->SetAnchoredPosition({0.0f, -top});
        top += rect->size.y * tileScale + tileGap;
    }
    // Takes off the gap after the last tile, 220 becoming 210 in that example. Without active
    // tiles the difference would be minus one gap, hence the lower bound of zero.
    ItemContents->size.y = std::max(top - tileGap, 0.0f);
}

void SimpleWebview::Close()
{
    if (!isClickable || isClicked)
        return;
    // Set before the callback, so that a Close called from within it returns at once instead of
    // running it again.
    isClicked = true;
    if (onCloseEvent)
        onCloseEvent();
    isClickable = false;
    Object().DestroyLater();
}

void SimpleWebview::openHPLink(const std::string& url)
{
    PhoneHost* host = Host();
    // Without a phone host the link goes to the system's own opener.
    if (!host) {
        OpenUrl(url);
        return;
    }
    try {
        // A failed host call is only logged, so the panel stays usable when the link cannot be
        // opened.
        host->CallStatic(linkClass, "OpenHpLink", {url});
    } catch (const HostCallError& error) {
        Log("[SimpleWebview] openHPLink: call method error.");
        LogError("{}", error.what());
    }
}

} // namespace vorrel::com::pelidor::tolvane::webview

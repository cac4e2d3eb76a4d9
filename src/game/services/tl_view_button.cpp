/*
 * Fetches a tile's picture, sizes the tile to it and opens the tile's link on a click. The fetch
 * callback shows the tile, hands picture and link to SetWebData and then has the parent panel
 * stack its tiles again, since the height has changed.
 */
#include "game/services/tl_view_button.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "game/services/quenby_ad_adc.h"
#include "game/services/simple_webview.h"

#include <algorithm>

namespace vorrel::com::pelidor::tolvane::webview {

int TLViewButton::HeightFor(int textureWidth, int textureHeight)
{
    // A 400 by 300 picture gives 300 * 800 / 400 = 600; fractions are cut off. The product is
    // taken in 64 bits because it can pass the 32-bit range.
    return textureWidth == 0 ? 0 : std::int32_t(std::int64_t(textureHeight) * BaseWidth / textureWidth);
}

void TLViewButton::SetWebData(TexturePtr tex, const std::string& clickUrl)
{
    if (!webTexture)
        webTexture = Object().Get<Image>();
    if (RectTransform* rect = Object().Get<RectTransform>())
        rect->size = {float(BaseWidth), float(HeightFor(tex->width, tex->height))};
    if (webTexture)
        webTexture->sprite = std::move(tex);
    pUrl = clickUrl;
}

void TLViewButton::HttpFetch(const WebAdInfo::AdItem& item)
{
    // The link is copied into the callback, so it does not depend on item still existing when the
    // picture arrives.
    QuenbyAdAdc::HTTPFetchTexture(
        Object(), item.Image,
        [link = item.Link](SceneObject& tile, TexturePtr texture) {
            tile.SetActive(true);
            if (auto* button = tile.Get<TLViewButton>())
                button->SetWebData(std::move(texture), link);
            if (auto* panel = tile.GetInParents<SimpleWebview>())
                panel->LayOutTiles();
        },
        [](const std::string&) {});
}

void TLViewButton::OnPointerClick()
{
    const float now = Time().Now();
    if (now - lastTime < invertTime)
        return;
    // Stamped before the checks below, so a refused click also starts the half second.
    lastTime = now;
    if (pUrl.empty() || !IsClickable) {
        Log("Open http Url OnPointerClick, args:pUrl->{}, IsClickable->{}", pUrl, IsClickable ? "True" : "False");
        return;
    }
    // The lower-case copy serves only the comparison; the link is opened as given, since paths can
    // be case-sensitive.
    std::string lower = pUrl;
    std::ranges::transform(lower, lower.begin(), [](char c) { return char(std::tolower(std::uint8_t(c))); });
    if (std::ranges::none_of(schemes, [&](const char* scheme) { return lower.starts_with(scheme); }))
        return;
    SimpleWebview::openHPLink(pUrl);
}

} // namespace vorrel::com::pelidor::tolvane::webview

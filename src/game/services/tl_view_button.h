#pragma once

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/widget.h"
#include "game/services/web_ad_info.h"

namespace vorrel::com::pelidor::tolvane::webview {

/// One tile of the promotion panel: hidden until its picture has come, and then a link to the item.
class TLViewButton : public Widget {
public:
    static constexpr int BaseWidth = 800;
    static constexpr float invertTime = 0.5f; ///< Game seconds in which a second click is ignored.
    static constexpr const char* schemes[] = {"http://",      "https://", "market://",
                                              "itms-apps://", "itms://",  "weixin://"};

    Ref<Image> webTexture;
    std::string pUrl;
    bool IsClickable = false;
    float lastTime = 0.0f;

    void SetWebData(TexturePtr tex, const std::string& clickUrl);
    void HttpFetch(const WebAdInfo::AdItem& item);

    /// The tile's height for a picture of that size, in whole canvas units.
    static int HeightFor(int textureWidth, int textureHeight);

    /// Opens the link, unless the tile was clicked less than half a second of game time ago or its scheme is not one of
    /// the listed ones.
    void OnPointerClick();

protected:
    void OnClick() override { OnPointerClick(); }
};

} // namespace vorrel::com::pelidor::tolvane::webview

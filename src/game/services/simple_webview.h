#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "game/services/tl_view_button.h"
#include "game/ui/ui_animation.h"

#include <functional>

namespace vorrel::com::pelidor::tolvane::webview {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

/// The publisher's other games as a list of picture tiles. It stays invisible until the list has come, and closes
/// itself when it cannot get one.
class SimpleWebview : public Component {
public:
    static constexpr int CurrentVersionCode = 2;
    static constexpr const char* holderName = "TLWebviewInformation";
    static constexpr const char* panelPath = "TLWebview/WebviewPanel";
    static constexpr float tileGap = 24.0f; ///< Canvas units between tiles.
    /// Far more than a list ever holds. The items past it are left out, since each tile fetches a picture and a
    /// damaged or hostile answer could name hundreds of thousands.
    static constexpr std::size_t mostTiles = 64;

    std::string Url;
    Ref<Button> CloseButton;
    Ref<CanvasGroup> WebviewCanvas;
    Ref<UIAnimation> createDialog; ///< The panel's show animation.
    Template ItemSample;           ///< One tile.
    Ref<RectTransform> ItemContents;
    float tileScale = 1.0f; ///< Tiles are 800 units wide; a narrow panel shows them smaller.
    bool isClickable = false;
    bool isClicked = false;
    std::function<void()> onCloseEvent;
    std::vector<Ref<TLViewButton>> viewButtons;

    /// Asks the configured server for the list; without a server, or with the panel switched off, only `onClose` runs.
    static void ShowWebviewInformation(const std::string& packageName, const std::string& channelName,
                                       RuntimePlatform platform, std::function<void()> onClose);
    static void TestWebviewInformation();
    /// Opens a link outside the game.
    static void openHPLink(const std::string& url);
    static std::string GetRuntimePlatform();
    static bool IsLandscape();
    static RuntimePlatform CurrentPlatform();

    void ShowWebview(const std::string& pUrl, bool isLandScape);
    void TryReachUrl(const std::string& url, std::function<void()> onSuccess, std::function<void()> onFail);
    void SetOnCloseListener(std::function<void()> closeEvent) { onCloseEvent = std::move(closeEvent); }
    void Close();

    /// Stacks the tiles that have their pictures, from the top.
    void LayOutTiles();

protected:
    void OnCreated() override;

private:
    static void ShowWebviewInformation(const std::string& url, std::function<void()> onClose);
    void BuildTiles(const std::string& text);
    Routine BecomeClickable();
};

} // namespace vorrel::com::pelidor::tolvane::webview

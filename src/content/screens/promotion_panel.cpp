/*
 * Registers one tile template and two panel templates, and builds each object tree from code.
 * BuildPanel lays a dialog with a scrolling list and a close button on a popup canvas, then hands
 * those pieces to the SimpleWebview component on the root. The landscape and portrait panels share
 * that one builder and differ only in dialog size and tile scale.
 */
#include "content/screens/promotion_panel.h"

#include "content/screens/controls.h"
#include "game/services/simple_webview.h"

namespace vorrel {
namespace {

using namespace ui;
using com::pelidor::tolvane::webview::SimpleWebview;
using com::pelidor::tolvane::webview::TLViewButton;

// BuildPanel looks the tile up by this same path, so registration and lookup must keep sharing the
// constant.
constexpr const char* tilePath = "TLWebview/WebTile";

/// Hangs from the top of the list; its height comes with its picture.
void BuildTile(SceneObject& tile)
{
    auto& rect = tile.Add<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor::top;
    rect.size = {float(TLViewButton::BaseWidth), 0.0f};
    tile.Add<Image>();
    tile.Add<TLViewButton>();
}

void BuildPanel(SceneObject& root, const Vec2& size, float tileScale)
{
    MakeCanvas(root, Depth::Popup);
    auto& panel = root.Add<SimpleWebview>();
    panel.WebviewCanvas = root.Add<CanvasGroup>();
    SceneObject& dialog = AddDialog(root, "promotion.title", CentredAt(anchor::centre, {0, 0}, size));
    auto& show = dialog.Add<UIAnimation>();
    show.scaleChange = true;
    show.scale = Vec3(0.7f);
    show.ease = Ease::OutBack;
    panel.createDialog = show;

    ScrollView& list = AddScrollView(dialog, "Tiles", Filling({32, 0}));
    // The list stretches with its parent, so a negative size is what it gives up: 660 - 240 leaves
    // 420 units in landscape, 120 free at each end. The close button reaches 28 + 72 = 100 units
    // up and so stays clear of the list.
    RectOf(list).size.y = -240.0f; // Room for the heading above and the close button below.
    panel.ItemContents = list.content;
    panel.tileScale = tileScale;
    panel.ItemSample = Resources().FindTemplate(tilePath);
    panel.CloseButton = AddButton(dialog, "promotion.close", At(anchor::bottom, {0, 28}, {260, 72}), Emphasis::Accent);
}

} // namespace

void RegisterPromotionPanels(Catalog& catalog)
{
    catalog.AddTemplate(tilePath, BuildTile);
    catalog.AddTemplate("TLWebview/WebviewPanel_landscape", [](SceneObject& root) {
        BuildPanel(root, {1000, 660}, 1.0f);
    });
    catalog.AddTemplate("TLWebview/WebviewPanel_portrait", [](SceneObject& root) {
        BuildPanel(root, {1180, 1800}, 1.35f);
    });
}

} // namespace vorrel

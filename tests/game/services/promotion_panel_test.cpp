/*
 * Opens the promotion panel against a real HTTP server on the loopback address and checks its
 * tiles, its clicks and the ways it closes. ShowWebviewInformation requests the list, the parsed
 * items become tiles, and each tile fetches its own picture before it is shown. Two clocks are at
 * work: the network needs real time, which WaitForNetwork spends, while click and close delays
 * count world time, which RunFor advances. The fixture records opened links and counts closes, so
 * that each test can tell what the panel did to the game around it.
 */
#include "game/services/simple_webview.h"

#include "content/screens/promotion_panel.h"
#include "drive/temporary_folder.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_links.h"
#include "engine/scene/catalog.h"
#include "engine/scene/find.h"
#include "engine/storage/files.h"
#include "engine/storage/image_file.h"
#include "game/framework/quenby_rec.h"
#include "game/services/product_config.h"
#include "game/services/quenby_ad_adc.h"
#include "support/loopback_http_server.h"
#include "support/test_world.h"

#include <chrono>
#include <thread>

namespace vorrel::com::pelidor::tolvane::webview {
namespace {

// The picture goes through a file because WriteJpeg writes to a path. If nothing was written,
// value() throws and the test fails here instead of serving an empty picture.
std::string Jpeg(int width, int height)
{
    TemporaryFolder folder;
    Texture picture{.width = width, .height = height};
    picture.pixels.assign(std::size_t(width) * std::size_t(height) * 4, 200);
    WriteJpeg(folder.Path() / "p.jpg", picture);
    return ReadFile(folder.Path() / "p.jpg").value();
}

/// A PNG header that claims a picture far larger than any tile, with nothing after it.
std::string HugePngHeader()
{
    const unsigned char header[] = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1A, '\n', 0,    0,    0,
                                    13,   'I',  'H', 'D', 'R',  0x00, 0x01, 0x86, 0xA0, 0x00, 0x01,
                                    0x86, 0xA0, 8,   6,   0,    0,    0,    0,    0,    0,    0};
    return std::string(reinterpret_cast<const char*>(header), sizeof header);
}

/// The network takes time on the machine's own clock, while a test world's frames take none. The limit is generous:
/// on a machine busy with every other test at once, a long list and its pictures have been seen to take over 15 s.
bool WaitForNetwork(TestWorld& world)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    // The loop ends the first time nothing is pending. Pictures are waited for only if they are
    // requested before the list's own request stops counting.
    while (World::Get<HttpClient>().Pending() > 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.RunFrames();
    }
    return World::Get<HttpClient>().Pending() == 0;
}

class PromotionPanel : public testing::Test {
protected:
    // The world and the server are members, so both exist before this body runs and the server's
    // address can go into the configuration. Links end up in the opened list instead of a browser.
    PromotionPanel()
    {
        RegisterPromotionPanels(Resources());
        ProductConfig::Override({.PromotionServer = server.Address()});
        World::Get<SystemLinks>().openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        server.Route("/pic/a.jpg", {200, Jpeg(400, 300)});
        server.Route("/pic/b.jpg", {200, Jpeg(1000, 333)});
        server.Route("/pic/broken.png", {200, "\x89PNG broken"});
        server.Route("/pic/huge.png", {200, HugePngHeader()});
        world.RunFor(1.0f); // Clicks in the first half second of a run count as repeats.
    }

    // The link is put into the JSON as it is, without escaping, so it must not contain quotes or
    // backslashes.
    std::string Item(const std::string& link, const std::string& picture) const
    {
        return R"({"Link":")" + link + R"(","Image":")" + server.Address() + "/pic/" + picture + R"("})";
    }

    /// Opens the panel and plays until every request has been answered.
    void Open()
    {
        SimpleWebview::ShowWebviewInformation("com.vorrel.game", "quenby hub", RuntimePlatform::LinuxPlayer,
                                              [this] { ++closes; });
        // A failed ASSERT leaves only this helper, not the test that called it, so the tests still
        // check the panel they look up.
        ASSERT_TRUE(WaitForNetwork(world));
        world.RunFrames();
    }

    std::vector<TLViewButton*> ShownTiles() const
    {
        std::vector<TLViewButton*> shown;
        for (TLViewButton* tile : FindAll<TLViewButton>())
            shown.push_back(tile);
        return shown;
    }

    // Tiles are found by object name, which is the link behind a fixed prefix. The result is null
    // if no such tile exists.
    TLViewButton* Tile(const std::string& link) const
    {
        SceneObject* tile = FindObject("[WebBtn]" + link);
        return tile ? tile->Get<TLViewButton>() : nullptr;
    }

    TestWorld world;
    LoopbackHttpServer server;
    std::vector<std::string> opened;
    int closes = 0;
};

TEST_F(PromotionPanel, ShowsATileForEachPictureAndOpensOnlyTheListedSchemes)
{
    // The semicolon and line break after the JSON are part of the test: they must be trimmed
    // before parsing. Three of the five items have a usable picture.
    server.Route("/ads/",
                 {200, "{\"Items\":[" + Item("market://details?id=a", "a.jpg") + "," +
                           Item("HTTPS://example.test/b", "b.jpg") + "," + Item("javascript:alert(1)", "a.jpg") + "," +
                           Item("http://x/broken", "broken.png") + "," + Item("http://x/huge", "huge.png") + "]};\n"});
    Open();
    // The list must be the first request, before the pictures. A Linux player asks as android, and
    // the space in the channel is sent as %20.
    EXPECT_EQ(server.Requests().front(), "/ads/?p=android&b=com.vorrel.game&f=json&v=2&c=quenby%20hub");
    SimpleWebview* panel = FindFirst<SimpleWebview>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->WebviewCanvas->alpha, 1.0f);
    EXPECT_EQ(ShownTiles().size(), 3u) << "the broken and the huge picture leave their tiles hidden";
    EXPECT_EQ(Tile("market://details?id=a")->Object().Get<RectTransform>()->size, Vec2(800, 600));
    // Tiles are 800 wide and keep the picture's proportions: 400 x 300 becomes 800 x 600, and for
    // 1000 x 333 the height is 333 * 800 / 1000 = 266.4, kept as 266.
    EXPECT_EQ(Tile("HTTPS://example.test/b")->Object().Get<RectTransform>()->size, Vec2(800, 266));

    world.RunFor(0.3f);
    // Three different tiles are clicked without time in between, and both allowed links open, so
    // the guard against repeats works for each tile by itself. The upper-case HTTPS passes, the
    // javascript link does not.
    for (const char* link : {"market://details?id=a", "HTTPS://example.test/b", "javascript:alert(1)"})
        Tile(link)->OnPointerClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=a", "HTTPS://example.test/b"}));

    Tile("market://details?id=a")->OnPointerClick();
    EXPECT_EQ(opened.size(), 2u) << "a second click within half a second";
    world.RunFor(0.6f);
    Tile("market://details?id=a")->OnPointerClick();
    EXPECT_EQ(opened.size(), 3u);

    // The second click comes before a frame has run, while the panel object still exists. The
    // close action must run once all the same.
    panel->CloseButton->clicked();
    panel->CloseButton->clicked();
    world.RunFrames();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(FindFirst<SimpleWebview>());
}

TEST_F(PromotionPanel, AnyFailedListClosesThePanelAndTheGameGoesOn)
{
    struct Case {
        const char* what;
        LoopbackHttpServer::Reply reply;
    };
    // Each reply fails in its own way, but all must end alike, with one close and no panel. The
    // leading blank is refused although the rest is valid JSON, because only the end of a reply is
    // trimmed.
    const Case cases[] = {
        {"not found", {404, R"({"Items":[]})"}},
        {"too slow", {200, R"({"Items":[]})", std::chrono::milliseconds(2600)}},
        {"garbage", {200, "hello"}},
        {"a leading blank", {200, " {\"Items\":[" + Item("http://a", "a.jpg") + "]}"}},
        {"broken JSON", {200, R"({"Items":[{"Link":}]})"}},
        {"a null list", {200, R"({"Items":null})"}},
        {"no items", {200, R"({"Items":[]})"}},
    };
    for (const Case& c : cases) {
        server.Route("/ads/", c.reply);
        // All cases share one fixture, so the count starts again for each.
        closes = 0;
        Open();
        world.RunFrames(2);
        EXPECT_EQ(closes, 1) << c.what;
        EXPECT_FALSE(FindFirst<SimpleWebview>()) << c.what;
    }
}

TEST_F(PromotionPanel, WaitsAMomentBeforeItCanBeClosed)
{
    server.Route("/ads/", {200, "{\"Items\":[" + Item("http://a", "a.jpg") + "]}"});
    Open();
    SimpleWebview* panel = FindFirst<SimpleWebview>();
    ASSERT_TRUE(panel);
    // Open has spent real time but hardly any world time, so the panel still counts as just opened
    // and ignores this click. After 0.3 s of world time the same click closes it.
    panel->CloseButton->clicked();
    EXPECT_EQ(closes, 0);
    world.RunFor(0.3f);
    panel->CloseButton->clicked();
    EXPECT_EQ(closes, 1);
}

TEST_F(PromotionPanel, AListOfTwentyThousandItemsShowsItsFirstTilesAndFetchesNoMore)
{
    // Only the first item has a picture on the server. The loop adds 19,999 more, for the 20,000
    // that the log line must name.
    std::string items = Item("http://first", "a.jpg");
    for (int i = 1; i < 20'000; ++i)
        items += "," + Item("http://x/" + std::to_string(i), "none.png");
    server.Route("/ads/", {200, "{\"Items\":[" + items + "]}"});
    LogCapture log;
    Open();
    const SimpleWebview* panel = FindFirst<SimpleWebview>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ItemContents->Object().Children().size(), SimpleWebview::mostTiles);
    // One request is for the list and one for each tile made. The repeated picture address is
    // fetched for each tile anew, and items beyond the limit cause no traffic.
    EXPECT_EQ(server.Requests().size(), 1 + SimpleWebview::mostTiles);
    EXPECT_TRUE(Tile("http://first"));
    EXPECT_EQ(log.Count("the list names 20000 items"), 1);
}

TEST_F(PromotionPanel, StandsUprightOnATallScreen)
{
    server.Route("/ads/", {200, "{\"Items\":[" + Item("http://a", "a.jpg") + "]}"});
    // The screen's shape is set before opening, since the panel picks its upright form then.
    Screen().width = 720;
    Screen().height = 1280;
    Open();
    SimpleWebview* panel = FindFirst<SimpleWebview>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Object().name, "WebviewPanel_portrait");
    EXPECT_GT(panel->tileScale, 1.0f) << "a tall screen has room for larger tiles";
}

TEST(PromotionRequest, NeedsAConfiguredServer)
{
    TestWorld world;
    ProductConfig::Override({});
    int closes = 0;
    SimpleWebview::ShowWebviewInformation("b", "c", RuntimePlatform::Android, [&] { ++closes; });
    // No frame has run, so without a server the close action must come from within the call, and
    // no request may have been started.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(World::Get<HttpClient>().Pending(), 0);
}

TEST(PromotionRequest, TrimsOnlyTheEndOfTheReply)
{
    EXPECT_EQ(QuenbyAdAdc::TrimReply("{}\r\n ;,"), "{}");
    // The blank at the front stays, which is what lets the panel refuse a reply that does not
    // begin with its JSON.
    EXPECT_EQ(QuenbyAdAdc::TrimReply(" {} "), " {}");
    // A width of zero, as from an unreadable picture, must give the height 0 instead of a division
    // by zero.
    EXPECT_EQ(TLViewButton::HeightFor(0, 10), 0);
}

TEST(HttpClient, FetchesOnlyHttpAndHttps)
{
    TestWorld world;
    std::optional<HttpResponse> answer;
    // A refused scheme is still reported through the callback, so a caller waiting for its answer
    // is not left hanging. The empty body shows that nothing was read from the file.
    World::Get<HttpClient>().Get({.url = "file:///etc/hostname"}, [&](const HttpResponse& r) { answer = r; });
    ASSERT_TRUE(WaitForNetwork(world));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->state, HttpRequestState::Error);
    EXPECT_TRUE(answer->body.empty());
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane::webview

/*
 * Tests the parser of the promotion list against damaged and oversized input, in its JSON form and
 * its HTML form. Mutated copies of two samples go through ParseOrRefuse, which turns a standard
 * exception into an empty result, and what was accepted is then measured against the text. The two
 * forms differ in what they may do: ParseJson may refuse a reply, while ParseHtml has to return a
 * result for each page. A last group of pages of about 4 MB checks that the scan's time does not
 * explode.
 */
#include "game/services/quenby_ad_msg_parser.h"

#include "game/services/product_config.h"
#include "support/byte_mutations.h"
#include "support/test_world.h"

#include <chrono>

namespace vorrel::com::pelidor::tolvane::webview {
namespace {

constexpr std::string_view sampleReply =
    R"({"Items":[{"Link":"https://example.test/a","Image":"https://example.test/a.jpg"},)"
    R"({"Link":"https://example.test/b","Image":"https://example.test/b.png"}],)"
    R"("Layout":"layout_normal","cfg_show_rate":"30","inst_interval":"45","fcm":false})";

// The two tiles differ on purpose: one has a class before its href, the other a span before the
// picture and a class before its src.
constexpr std::string_view samplePage = R"(<html><body><div class="apps">
<a class="tile" href="https://example.test/a"><img src="/pic/a.jpg" alt="A"></a>
<a href="https://example.test/b"><span>new</span><img class="x" src="/pic/b.png"></a>
</div></body></html>)";

/// The callers turn an error into a closed panel; anything else that escapes, or a crash, is a fault.
template <class Parse>
std::optional<WebAdInfo> ParseOrRefuse(Parse parse, const std::string& text)
{
    try {
        return parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST(DamagedPromotionReply, ReadsWhatIsThereOrIsRefused)
{
    TestWorld world;
    ProductConfig::Override({.PublisherHomePage = "https://example.test"});
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const auto [kind, text] = Mutate(sampleReply, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        const std::optional<WebAdInfo> info = ParseOrRefuse(QuenbyAdMsgParser::ParseJson, text);
        const nlohmann::json json = ParseShallow(text);
        // Refusing is a valid answer to a damaged reply, so only accepted ones are checked
        // further.
        if (!info)
            continue;
        ASSERT_TRUE(!text.starts_with('{') || json.is_object()) << "a broken reply was taken as good";
        const std::size_t items = json.is_object() && json.contains("Items") ? json["Items"].size() : 0;
        ASSERT_EQ(info->Items.size(), items);
    }
}

TEST(DamagedPromotionReply, APageOfAnySizeGivesItsTilesOrNone)
{
    TestWorld world;
    ProductConfig::Override({.PublisherHomePage = "https://example.test"});
    const WebAdInfo whole = QuenbyAdMsgParser::ParseHtml(std::string(samplePage));
    ASSERT_EQ(whole.Items.size(), 2u);
    EXPECT_EQ(whole.Items[1].Link, "https://example.test/b");
    // The page names the picture by path alone, and the configured home page is put in front of
    // it.
    EXPECT_EQ(whole.Items[1].Image, "https://example.test/pic/b.png");
    for (std::uint64_t seed = 0; seed < 600; ++seed) {
        const auto [kind, text] = Mutate(samplePage, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        const std::optional<WebAdInfo> info = ParseOrRefuse(QuenbyAdMsgParser::ParseHtml, text);
        ASSERT_TRUE(info);
        // A tile needs a link tag and a picture tag, together more than 20 characters, so a text
        // of 200 characters can give at most 10.
        ASSERT_LE(info->Items.size(), text.size() / 20);
    }
    // Pages as long as an answer may be, made of what would make a scan go back over the rest again and again.
    const auto repeated = [](std::string_view piece, std::string_view end) {
        std::string page;
        while (page.size() < std::size_t(4 << 20))
            page += piece;
        return page + std::string(end);
    };
    // Each row is a page with the number of tiles it must give. In the seventh the piece has 25
    // characters and is repeated until the page reaches 4194304, which takes 167773 pieces
    // (4194304 / 25 = 167772.16, rounded up) with one tile each.
    for (const auto& [page, tiles] : {std::pair{repeated("w", "<a href=\"x\"><img src=\"/p.png\"></a>"), 1},
                                      {"<a href=\"x\">" + repeated("w", "<img src=\"/p.png\">"), 1},
                                      {repeated("<a", ""), 0},
                                      {repeated("<img", ""), 0},
                                      {repeated("<a href=\"x\">", ""), 0},
                                      {repeated("<a x><img x>", ""), 0},
                                      {repeated("<a href=\"x\"><img src=\"y\">", ""), 167773},
                                      {repeated("<a href=\"", ""), 0}}) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<WebAdInfo> info = ParseOrRefuse(QuenbyAdMsgParser::ParseHtml, page);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->Items.size(), std::size_t(tiles)) << page.substr(0, 20);
        // A scan that starts over at each character would need about 4194304 squared, or 1.7e13,
        // steps and miss this limit by far, while a single pass stays well within it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << page.substr(0, 20);
    }
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane::webview

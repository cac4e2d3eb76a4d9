#include "game/services/quenby_ad_msg_parser.h"

#include "game/services/product_config.h"
#include "support/byte_mutations.h"
#include "support/test_world.h"

namespace vorrel::com::pelidor::tolvane::webview {
namespace {

constexpr std::string_view sampleReply =
    R"({"Items":[{"Link":"https://example.test/a","Image":"https://example.test/a.jpg"},)"
    R"({"Link":"https://example.test/b","Image":"https://example.test/b.png"}],)"
    R"("Layout":"layout_normal","cfg_show_rate":"30","inst_interval":"45","fcm":false})";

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
    EXPECT_EQ(whole.Items[1].Image, "https://example.test/pic/b.png");
    for (std::uint64_t seed = 0; seed < 600; ++seed) {
        const auto [kind, text] = Mutate(samplePage, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        const std::optional<WebAdInfo> info = ParseOrRefuse(QuenbyAdMsgParser::ParseHtml, text);
        ASSERT_TRUE(info);
        ASSERT_LE(info->Items.size(), text.size() / 20);
    }
    const std::string longPage = "<a href=\"x\">" + std::string(1 << 20, 'w') + "<img src=\"/p.png\"></a>";
    const std::optional<WebAdInfo> info = ParseOrRefuse(QuenbyAdMsgParser::ParseHtml, longPage);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Items.size(), 1u);
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane::webview

/*
 * Feeds thousands of mutated configuration texts to the readers of the game's switches, the
 * analytics ids and the product addresses, and compares each result with what an independent JSON
 * parse of the same text allows. Each seed picks one mutation, and the trace names the seed and
 * its kind so that a failing text can be made again. The switches reach the reader through the
 * scripted host, the ids as a plain string, and the addresses through a file in a temporary asset
 * folder.
 */
#include "game/services/product_config.h"

#include "drive/temporary_folder.h"
#include "engine/base/log.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "game/services/q_config.h"
#include "game/services/tl_core_utils.h"
#include "support/byte_mutations.h"
#include "support/scripted_host.h"
#include "support/test_world.h"

#include <nlohmann/json.hpp>

namespace vorrel {
namespace {

/// What the reader must give for a text: the stored flag where it is one, or the default; all defaults when any of
/// them is of another type or the text is no object.
template <class Flags>
bool Expected(const nlohmann::json& json, const char* name, bool Flags::*flag, bool& isDamaged)
{
    // A missing name is no damage: the flag takes its default and the others keep their stored
    // values.
    if (!json.is_object() || !json.contains(name))
        return Flags().*flag;
    // The mark is only ever set here, never cleared, so one wrong type among several flags is
    // remembered across the calls.
    isDamaged = isDamaged || !json[name].is_boolean();
    return json[name].is_boolean() ? json[name].get<bool>() : Flags().*flag;
}

TEST(DamagedConfig, TheGamesSwitchesReadExactlyOrAsDefaultsWithALogLine)
{
    using GameConf = TLCoreUtils::GameConf;
    TestWorld world;
    auto& host = InstallHost<ScriptedHost>();
    const std::string sample = ReadAsset("config/GameConf.json");
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const auto [kind, text] = Mutate(sample, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        host.HoldFile("GameConf.json", text);
        LogCapture log;
        const GameConf read = TLCoreUtils::GetGameConf();
        const nlohmann::json json = ParseShallow(text);
        // An empty text is not counted as damaged, so the defaults are expected without asking for
        // a log line.
        bool isDamaged = json.is_discarded() && !text.empty();
        GameConf expected;
        for (auto [name, flag] : {std::pair{"ShowQuenbyAd", &GameConf::ShowQuenbyAd},
                                  {"ShowExternalLinks", &GameConf::ShowExternalLinks},
                                  {"ShowContact", &GameConf::ShowContact},
                                  {"ShowFcm", &GameConf::ShowFcm}})
            expected.*flag = Expected(json, name, flag, isDamaged);
        // One bad flag discards the good ones too. With {"ShowContact":true,"ShowFcm":1} the
        // number marks the text as damaged, and ShowContact is expected at its default instead of
        // the stored true.
        if (isDamaged) {
            ASSERT_EQ(log.Count("GameConf.json cannot be read"), 1);
            expected = {};
        }
        ASSERT_EQ(std::tie(read.ShowQuenbyAd, read.ShowExternalLinks, read.ShowContact, read.ShowFcm),
                  std::tie(expected.ShowQuenbyAd, expected.ShowExternalLinks, expected.ShowContact, expected.ShowFcm));
    }
}

TEST(DamagedConfig, AnalyticsIdsAreTheStoredTextsOrEmpty)
{
    using namespace com::pelidor::tolvane::plugin;
    const std::string sample = R"({"AnalyticsAppID": "A1B2", "AnalyticsChannelID": "web", "AnalyticsApiKey": "K"})";
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const auto [kind, text] = Mutate(sample, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        LogCapture log;
        const QTDConfig::QConfigFile ids = QTDConfig::Load(text);
        const QTenjinConfig::QConfigFile key = QTenjinConfig::Load(text);
        // Each of the two loaders logs its line once, whatever the text is like.
        ASSERT_EQ(log.Count("Load QConfigFile..."), 2);
        const nlohmann::json json = ParseShallow(text);
        for (const auto& [name, read] : {std::pair{"AnalyticsAppID", ids.AnalyticsAppID},
                                  {"AnalyticsChannelID", ids.AnalyticsChannelID},
                                  {"AnalyticsApiKey", key.AnalyticsApiKey}}) {
            const bool isText = json.is_object() && json.contains(name) && json[name].is_string();
            // A reader may give up and return an empty id, but it may not make one up: a nonempty
            // id must equal a stored string. For "AnalyticsAppID": 12 only the empty text passes.
            ASSERT_TRUE(read.empty() || (isText && read == json[name].get<std::string>())) << name << " " << read;
        }
    }
}

TEST(DamagedConfig, TheProductAddressesAreTheStoredTextsOrEmptyWithALogLine)
{
    TemporaryFolder assets;
    const std::string sample = ReadAsset("config/product.json");
    // The sample and the present folder are read before the variable points elsewhere, since the
    // temporary folder has no assets of its own.
    const std::string kept = AssetFolder().string();
    setenv("VORREL_ASSETS", assets.Path().c_str(), 1);
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
        std::string filled = sample;
        // The first pair of adjacent quotes becomes a quoted address, which gives the mutations a
        // real value to damage. A sample without such a pair would make replace throw
        // std::out_of_range.
        filled.replace(filled.find("\"\""), 2, "\"https://example.test\"");
        const auto [kind, text] = Mutate(filled, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        // The file is written before the world is made and the configuration is read, so that each
        // pass reads its own text.
        ASSERT_TRUE(ReplaceFile(assets.Path() / "config/product.json", text));
        TestWorld world;
        LogCapture log;
        const ProductConfig& read = ProductConfig::Get();
        const nlohmann::json json = ParseShallow(text);
        if (log.Count("config/product.json") == 1) {
            // The joined text is empty only if all four addresses are, so a logged failure may not
            // leave some of them filled.
            ASSERT_EQ(read.PromotionServer + read.PublisherHomePage + read.StorePage + read.IOSAppStoreAppId, "");
            continue;
        }
        ASSERT_TRUE(json.is_object()) << "no log line for a file that is no object";
        // nlohmann's value throws if the entry exists with another type. A PromotionServer that is
        // no string therefore fails here unless the reader logged it.
        const std::string expected = json.value("PromotionServer", std::string());
        ASSERT_EQ(read.PromotionServer, expected);
    }
    // The variable belongs to the whole process, so the former folder is put back for the tests
    // that follow.
    setenv("VORREL_ASSETS", kept.c_str(), 1);
}

} // namespace
} // namespace vorrel

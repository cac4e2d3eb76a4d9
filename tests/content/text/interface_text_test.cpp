/*
 * Checks the translation tables against the English one and against the fonts, then checks how
 * switching language and looking up phrases behave. Table reads a language's JSON, and Characters
 * splits its words into the code points that the fonts are asked about.
 */
#include "engine/scene/world.h"
#include "engine/storage/assets.h"
#include "engine/ui/phrases.h"
#include "engine/ui/text/font_library.h"
#include "game/core/language_utility.h"
#include "support/test_world.h"

#include <nlohmann/json.hpp>

namespace vorrel {
namespace {

nlohmann::json Table(std::string_view code)
{
    return nlohmann::json::parse(ReadAsset("text/" + std::string(code) + ".json"));
}

std::u32string Characters(const std::string& utf8)
{
    std::u32string characters;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length, and the mask below strips its length bits. For C3 A9 the
        // length is 2, C3 & 1F is 3, and 3 << 6 | 29 makes E9, which is é. The text must be
        // well-formed UTF-8, which the JSON parser has already ensured.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t character = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k)
            character = character << 6 | (static_cast<unsigned char>(utf8[i + std::size_t(k)]) & 0x3F);
        characters.push_back(character);
        i += std::size_t(length);
    }
    return characters;
}

TEST(InterfaceText, EveryLanguageHasATableWhoseWordsTheFontsCanShow)
{
    TestWorld world;
    const nlohmann::json english = Table("en");
    auto& fonts = World::Get<FontLibrary>();
    for (int index = 0; index < int(LanguageUtility::LanguageList.size()); ++index) {
        const std::string_view code = LanguageUtility::Code(index);
        const nlohmann::json table = Table(code);
        // One word may be missing, as English fills the gap.
        EXPECT_GE(table.size(), english.size() - 1) << code << " lacks words";
        for (const auto& [key, words] : table.items()) {
            EXPECT_TRUE(english.contains(key)) << code << ": " << key << " is unknown in English";
            for (char32_t character : Characters(words.get<std::string>())) {
                EXPECT_TRUE(character == U' ' || fonts.Covers(fonts.FontFor(character), character))
                    << code << ": " << key << " has U+" << std::hex << unsigned(character);
            }
        }
    }
}

TEST(InterfaceText, SwitchesLanguageAndFallsBackOnEnglish)
{
    TestWorld world;
    LanguageUtility::SetLanguage(8);
    EXPECT_EQ(PhraseLanguage(), "th");
    EXPECT_EQ(Phrase("title.start"), "เริ่ม");
    EXPECT_EQ(Phrase("key.mount"), "E") << "from English";
    // Put into a path the way Table does it, this would lead to the English table, so it has to be
    // refused as a code.
    EXPECT_FALSE(SetPhraseLanguage("../text/en"));
    EXPECT_FALSE(SetPhraseLanguage("de"));
    // A refused switch leaves the language as it was.
    EXPECT_EQ(PhraseLanguage(), "th");
}

} // namespace
} // namespace vorrel

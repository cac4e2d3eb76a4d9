/*
 * Checks that text in many scripts turns into real glyphs, that lines break where they may and
 * shrink to fit their box, and that a missing font is named in the error.
 */
#include "engine/base/fatal_error.h"
#include "engine/ui/text/shaping.h"
#include "engine/ui/text/text_layout.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using testing::ElementsAre;

/// How many glyphs each line holds.
std::vector<int> LineLengths(const TextLayout& layout)
{
    std::vector<int> lengths;
    for (const PlacedGlyph& placed : layout.glyphs) {
        // A glyph at exactly x = 0 opens a new line, so this suits only text whose lines start at
        // the left edge.
        if (placed.position.x == 0.0f)
            lengths.push_back(0);
        ++lengths.back();
    }
    return lengths;
}

TEST(Text, HasAGlyphForEveryLanguageAndShapesConjuncts)
{
    TestWorld world;
    // Glyph index 0 is what a font gives for a character it lacks.
    for (const ShapedGlyph& glyph : Shape("Deer 日本語です 繁體 简体 한국어 Tiếng Việt हिन्दी ภาษาไทย"))
        EXPECT_NE(glyph.id.index, 0u) << std::hex << int(glyph.character);

    EXPECT_EQ(Shape("क्ष").size(), 1u);
    EXPECT_EQ(Shape("Aक्ष").size(), 2u);
    EXPECT_FALSE(Shape("\xFF\xE3 broken").empty());
}

TEST(Text, WrapsWhereALineMayBreakAndShrinksToFit)
{
    TestWorld world;
    const auto layOut = [](std::string text, const Vec2& box) {
        return LayOutText({text, box, 20.0f, {0, 1}, true, true});
    };
    // The newline leaves no glyph, and the space after "six" stays on its line: 7, 4 and 5.
    EXPECT_THAT(LineLengths(layOut("one two\nsix seven", {85, 200})), ElementsAre(7, 4, 5));
    // The full stop may not begin a line, so the character before it moves down too, giving 3 and
    // 3.
    EXPECT_THAT(LineLengths(layOut("あいうえ。お", {85, 200})), ElementsAre(3, 3));

    const TextLayout squeezed = layOut("one two six seven", {85, 30});
    EXPECT_LT(squeezed.fontSize, 14.0f);
    for (const PlacedGlyph& placed : squeezed.glyphs)
        EXPECT_EQ(placed.position, glm::clamp(placed.position, Vec2(), Vec2(85, 30)));
}

TEST(Text, NamesAMissingFont)
{
    TestWorld world;
    // Making the library succeeds even here; the failure comes when a font is first needed.
    World::Make<FontLibrary>("/nowhere");
    EXPECT_THAT([] { Shape("a"); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("NotoSans-Bold.ttf")));
}

} // namespace
} // namespace vorrel

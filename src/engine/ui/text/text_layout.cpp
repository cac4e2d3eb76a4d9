/*
 * Turns a text request into placed glyphs: the text is split at newlines and shaped once, then
 * broken into lines and, if asked, tried again at smaller sizes until it fits. Widths and heights
 * are in font sizes until Place multiplies them out, so a new size changes only the room and never
 * the shaped glyphs. Lines are spans into the paragraphs, which must stay alive and unchanged
 * until Place has run.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/shaping.h"

#include <limits>
#include <ranges>
#include <span>

namespace vorrel {
namespace {

// In font sizes.
constexpr float lineSpacing = 1.3f;
constexpr float baselineDrop = 0.86f; ///< Centres capitals in a line one font size high.

constexpr float shrinkStep = 0.94f;
constexpr float smallestFontSize = 6.0f;

using Paragraph = std::vector<ShapedGlyph>;
using Line = std::span<const ShapedGlyph>;

bool IsSpace(char32_t character)
{
    return character == U' ' || character == U'\u200B' || character == U'\u3000';
}

bool IsWrittenWithoutSpaces(char32_t character)
{
    return (character >= U'\u2E80' && character <= U'\u9FFF') || (character >= U'\uFF00' && character <= U'\uFFEF');
}

// The two lists win over the space rule, so there is no break between a space and a question mark
// either.
bool MayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view neverFirst = U"、。，．！？：；）」』ーっゃゅょッャュョ…,.!?:;)";
    constexpr std::u32string_view neverLast = U"（「『(";
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos)
        return false;
    return IsSpace(before) || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

float Width(Line line)
{
    // Spaces at the end do not count, so a line is fitted and aligned by its visible part.
    while (!line.empty() && IsSpace(line.back().character))
        line = line.first(line.size() - 1);
    float width = 0.0f;
    for (const ShapedGlyph& glyph : line)
        width += glyph.advance;
    return width;
}

/// How many of the glyphs go on the next line.
std::size_t FirstLineLength(Line glyphs, float room)
{
    std::size_t lastBreak = 0;
    std::size_t lastCluster = 0;
    float width = 0.0f;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        width += glyphs[i].advance;
        // A space may hang over the edge, since Width leaves it out. Skipping the first glyph
        // gives each line at least one, without which BreakLines would never finish.
        if (i == 0 || IsSpace(glyphs[i].character))
            continue;
        if (glyphs[i].startsCluster) {
            lastCluster = i;
            if (MayBreakBetween(glyphs[i - 1].character, glyphs[i].character))
                lastBreak = i;
        }
        // With advances of 1 and a room of 3, "ab cd" overflows at c, where lastBreak is 3, so "ab
        // " stays. "abcd" has no break and is cut before d, the last cluster start.
        if (width > room && lastCluster > 0)
            return lastBreak > 0 ? lastBreak : lastCluster;
    }
    return glyphs.size();
}

std::vector<Line> BreakLines(const std::vector<Paragraph>& paragraphs, float room)
{
    std::vector<Line> lines;
    for (Line rest : paragraphs) {
        // The body runs once even for an empty paragraph, so a blank line keeps its height.
        do {
            lines.push_back(rest.first(FirstLineLength(rest, room)));
            rest = rest.subspan(lines.back().size());
        } while (!rest.empty());
    }
    return lines;
}

float Height(const std::vector<Line>& lines)
{
    return 1.0f + (float(lines.size()) - 1.0f) * lineSpacing;
}

bool Fits(const std::vector<Line>& lines, const Vec2& room)
{
    return Height(lines) <= room.y && std::ranges::all_of(lines, [&](Line line) { return Width(line) <= room.x; });
}

void Place(const std::vector<Line>& lines, TextLayout& layout)
{
    const Vec2 room = layout.request.box / layout.fontSize;
    const Vec2 alignment = layout.request.alignment;
    // The y axis points up, and an alignment of 1 means the top. One line in a room 2 high,
    // aligned at 0.5, has its baseline at 0.5 + 1 - 0.86 = 0.64.
    Vec2 pen{0.0f, (room.y - Height(lines)) * alignment.y + Height(lines) - baselineDrop};
    for (Line line : lines) {
        pen.x = (room.x - Width(line)) * alignment.x;
        for (const ShapedGlyph& glyph : line) {
            layout.glyphs.push_back({glyph.id, (pen + glyph.offset) * layout.fontSize});
            pen.x += glyph.advance;
        }
        pen.y -= lineSpacing;
    }
}

} // namespace

TextLayout LayOutText(TextRequest request)
{
    std::vector<Paragraph> paragraphs;
    for (const auto paragraph : std::views::split(request.text, '\n'))
        paragraphs.push_back(Shape({paragraph.begin(), paragraph.end()}));

    // The first size at or below the smallest is taken whether it fits or not, which ends the
    // loop. From 10 the sizes go down to about 6.1 and then 5.7.
    for (float size = std::max(request.fontSize, smallestFontSize);; size *= shrinkStep) {
        const Vec2 room = request.box / size;
        const auto lines = BreakLines(paragraphs, request.wraps ? room.x : std::numeric_limits<float>::max());
        if (!request.shrinksToFit || size <= smallestFontSize || Fits(lines, room)) {
            TextLayout layout{std::move(request), size};
            Place(lines, layout);
            return layout;
        }
    }
}

} // namespace vorrel

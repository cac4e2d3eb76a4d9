/*
 * Turns a paragraph of UTF-8 into placed glyphs with HarfBuzz. Decode makes it a list of
 * characters, SplitIntoRuns cuts that wherever the font or script must change, and ShapeRun
 * appends each run's glyphs in order. Positions in runs and clusters count characters of the whole
 * paragraph, not bytes.
 */
#include "engine/ui/text/shaping.h"

#include "engine/scene/world.h"

#include <hb.h>

#include <span>

namespace vorrel {
namespace {

using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

/// Characters of one font and one script, which are shaped together.
struct Run {
    int font = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    unsigned start = 0;
    unsigned length = 0;
};

Buffer NewBuffer()
{
    return {hb_buffer_create(), hb_buffer_destroy};
}

std::span<const hb_glyph_info_t> Contents(const Buffer& buffer)
{
    // A view of the buffer's own memory, good while the buffer lives and is not changed.
    return {hb_buffer_get_glyph_infos(buffer.get(), nullptr), hb_buffer_get_length(buffer.get())};
}

std::vector<hb_codepoint_t> Decode(std::string_view utf8)
{
    // HarfBuzz does the decoding, and puts a replacement character where the UTF-8 is malformed.
    const Buffer buffer = NewBuffer();
    hb_buffer_add_utf8(buffer.get(), utf8.data(), int(utf8.size()), 0, -1);
    std::vector<hb_codepoint_t> characters;
    for (const hb_glyph_info_t& info : Contents(buffer))
        characters.push_back(info.codepoint);
    return characters;
}

std::vector<Run> SplitIntoRuns(const std::vector<hb_codepoint_t>& characters, FontLibrary& fonts)
{
    std::vector<Run> runs;
    for (unsigned i = 0; i < characters.size(); ++i) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), characters[i]);
        // Spaces, digits, punctuation and combining marks join the run before them, if its font
        // has them. A run that begins with one keeps that script, so "5 km" becomes "5 " and "km".
        const bool fitsAnyScript = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
        if (runs.empty() || !(fitsAnyScript || script == runs.back().script) ||
            !fonts.Covers(runs.back().font, characters[i]))
            runs.push_back({fonts.FontFor(characters[i]), script, i});
        // A new run starts at length 0, so this counts its first character as well.
        ++runs.back().length;
    }
    return runs;
}

void ShapeRun(const Run& run, const std::vector<hb_codepoint_t>& characters, hb_font_t* font,
              std::vector<ShapedGlyph>& glyphs)
{
    const Buffer buffer = NewBuffer();
    // The whole paragraph is passed with the run marked in it, so that HarfBuzz sees the
    // neighbouring characters and numbers the clusters from the paragraph's start.
    hb_buffer_add_codepoints(buffer.get(), characters.data(), int(characters.size()), run.start, int(run.length));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), run.script);
    hb_shape(font, buffer.get(), nullptr, 0);

    // Dividing by the em makes lengths parts of the font size: an advance of 500 in a font of 1000
    // units is 0.5.
    const float em = float(hb_face_get_upem(hb_font_get_face(font)));
    const auto infos = Contents(buffer);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // A cluster carries the index of its first character, so a ligature of "fi" reports "f".
        // Further glyphs of one cluster, such as a separate mark, have startsCluster false.
        glyphs.push_back({.id = {run.font, infos[i].codepoint},
                          .advance = float(positions[i].x_advance) / em,
                          .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em,
                          .character = characters[infos[i].cluster],
                          .startsCluster = i == 0 || infos[i].cluster != infos[i - 1].cluster});
    }
}

} // namespace

std::vector<ShapedGlyph> Shape(std::string_view paragraph)
{
    auto& fonts = World::Get<FontLibrary>();
    const std::vector<hb_codepoint_t> characters = Decode(paragraph);
    std::vector<ShapedGlyph> glyphs;
    for (const Run& run : SplitIntoRuns(characters, fonts))
        ShapeRun(run, characters, fonts.Shaper(run.font), glyphs);
    return glyphs;
}

} // namespace vorrel

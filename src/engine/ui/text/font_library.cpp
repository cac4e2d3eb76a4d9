/*
 * Opens fonts on first use and finds one that has a given character. Each opened font is a
 * FreeType face, for drawing, and a HarfBuzz font, for shaping, both made from face 0 of the same
 * file so that their glyph indices agree.
 */
#include "engine/ui/text/font_library.h"

#include "engine/base/fatal_error.h"

#include <freetype/freetype.h>
#include <hb.h>

namespace vorrel {

FontLibrary::FontLibrary(std::filesystem::path fontFolder) : folder(std::move(fontFolder))
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        throw FatalError("cannot start FreeType");
    freeType.reset(library, FT_Done_FreeType);
}

int FontLibrary::FontFor(char32_t character)
{
    // Covers opens the font it asks, so a character that none has opens them all.
    for (int font = 0; font < int(fonts.size()); ++font) {
        if (Covers(font, character))
            return font;
    }
    return 0;
}

bool FontLibrary::Covers(int font, char32_t character)
{
    // FreeType gives index 0 for a character that the font lacks.
    return FT_Get_Char_Index(Face(font), character) != 0;
}

FontLibrary::Font& FontLibrary::Open(int font)
{
    Font& opened = fonts[font];
    if (opened.face)
        return opened;

    const std::filesystem::path path = folder / files[font];
    FT_Face face = nullptr;
    if (FT_New_Face(freeType.get(), path.c_str(), 0, &face))
        throw FatalError("cannot read the font " + path.string());
    opened.face.reset(face, FT_Done_Face);

    const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(path.c_str()), hb_blob_destroy);
    // HarfBuzz counts references: the shaper keeps the tables and the blob alive after these
    // locals are gone.
    const std::shared_ptr<hb_face_t> tables(hb_face_create(blob.get(), 0), hb_face_destroy);
    opened.shaper.reset(hb_font_create(tables.get()), hb_font_destroy);
    return opened;
}

} // namespace vorrel

#pragma once

#include "engine/scene/service.h"

#include <array>
#include <compare>
#include <filesystem>
#include <memory>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace vorrel {

struct GlyphId {
    int font = 0;
    unsigned index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// The fonts that between them cover the game's languages. Each is opened when a text first needs it, and one that is
/// missing throws a FatalError that names it.
class FontLibrary : public Service {
public:
    explicit FontLibrary(std::filesystem::path fontFolder = "/usr/share/fonts");

    /// The first font that has the character; the first of all when none has.
    int FontFor(char32_t character);
    bool Covers(int font, char32_t character);

    FT_FaceRec_* Face(int font) { return Open(font).face.get(); }

    /// It measures in the face's own units.
    hb_font_t* Shaper(int font) { return Open(font).shaper.get(); }

    FT_LibraryRec_* FreeType() { return freeType.get(); }

private:
    struct Font {
        std::shared_ptr<FT_FaceRec_> face;
        std::shared_ptr<hb_font_t> shaper;
    };

    static constexpr std::array files{
        "truetype/noto/NotoSans-Bold.ttf",
        "truetype/noto/NotoSansThai-Bold.ttf",
        "truetype/noto/NotoSansDevanagari-Bold.ttf",
        "opentype/noto/NotoSansCJK-Bold.ttc",
    };

    Font& Open(int font);

    std::filesystem::path folder;
    std::shared_ptr<FT_LibraryRec_> freeType;
    std::array<Font, files.size()> fonts;
};

} // namespace vorrel

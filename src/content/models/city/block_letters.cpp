#include "content/models/city/block_letters.h"

#include <array>

namespace vorrel::models {
namespace {

// Each letter is a few pen paths over this grid:   a b c
//                                                  d e f
//                                                  g h i
//                                                  j k l
//                                                  m n o
constexpr std::array<std::string_view, 26> alphabet{
    "maco gi", "mabfhlom gh", "camo", "mabflnm", "camo gh", "cam gh", "camoih", "am co gi", "ac bn mo",
    "comj",    "am cgo",      "amo",  "mahco",   "maoc",    "acoma",  "macig",  "acoma ko", "macig ho",
    "cagiom",  "ac bn",       "amoc", "anc",     "amhoc",   "ao cm",  "ahc hn", "acmo",
};

Vec2 GridPoint(char name)
{
    const int index = name - 'a';
    return {0.28f * float(index % 3 - 1), 0.25f * float(2 - index / 3)};
}

} // namespace

std::vector<LetterStroke> BlockLetters(std::string_view text)
{
    std::vector<LetterStroke> strokes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < 'A' || text[i] > 'Z')
            continue;
        const Vec2 centre(letterPitch * (float(i) - float(text.size() - 1) * 0.5f), 0.0f);
        const std::string_view path = alphabet[text[i] - 'A'];
        for (std::size_t point = 1; point < path.size(); ++point)
            if (path[point - 1] != ' ' && path[point] != ' ')
                strokes.push_back({centre + GridPoint(path[point - 1]), centre + GridPoint(path[point])});
    }
    return strokes;
}

} // namespace vorrel::models

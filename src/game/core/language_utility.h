#pragma once

#include <array>
#include <string_view>

namespace vorrel {

/// The nine languages of the interface, by the names under which they are offered, each in its own script.
class LanguageUtility {
public:
    static constexpr std::array<std::string_view, 9> LanguageList{
        "English", "日本語", "繁體中文", "简体中文", "한국어", "Tiếng Việt", "bahasa Indonesia", "हिन्दी", "ไทย",
    };
    static constexpr int defaultIndex = 3;

    /// The text tables' language code of each entry, such as "ja".
    static std::string_view Code(int index);

    /// Index -1 for a name outside the list.
    static int IndexOf(std::string_view name);

    /// Nothing for an index outside the list or a language without a text table.
    static void SetLanguage(int index);
    static void SetLanguage(std::string_view name);
};

} // namespace vorrel

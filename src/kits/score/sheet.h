#pragma once

#include "engine/audio/score.h"

#include <map>

namespace vorrel {

/// A score file taken apart, before its repeats and chords have been worked out. It points into the file's text.
struct Sheet {
    /// Its words share the bar evenly.
    struct Bar {
        int line;
        std::vector<std::string_view> words;
    };

    struct Player {
        std::string_view name;
        Score::Part part;
        int shift = 0; ///< Semitones.
    };

    /// The bars of "chords" and of each player, by name.
    using Section = std::map<std::string_view, std::vector<Bar>>;

    std::string_view file;
    int tempo = 120;
    int beats = 4;
    int swing = 50; ///< The percentage of a beat that its first half takes.
    std::vector<Player> players;
    std::vector<Section> form; ///< In the order of playing.

    /// Throws a FatalError that names the file and the line.
    [[noreturn]] void Reject(int line, std::string_view problem) const;
};

/// Every section of the result has chords. Throws a FatalError for a line that makes no sense.
Sheet ReadSheet(std::string_view file, std::string_view text);

} // namespace vorrel

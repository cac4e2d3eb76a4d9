#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

/// The words that a score's bars are written in; assets/music/README.md explains them.
namespace vorrel::notation {

struct Chord {
    int root;                   ///< Semitones above C.
    std::array<int, 4> degrees; ///< Semitones above the root. A triad's last is the octave.
};

/// "C", "F#m", "Bbmaj7". Nothing for any other word.
std::optional<Chord> ParseChord(std::string_view word);

/// The keys of "c#5", "5,", "*" or several of them joined by "+". Empty for any other word.
std::vector<int> ParseNotes(std::string_view word, const Chord& chord);

/// The drum kit's keys for a run of letters such as "kh". Empty for any other word.
std::vector<int> ParseDrums(std::string_view word);

} // namespace vorrel::notation

/*
 * Turns the words of a score into key numbers: a chord name into a root and its intervals, a note
 * word or a run of drum letters into keys. The chord has to be parsed first, since chord tones and
 * "*" are worked out from it. A word is accepted whole or refused whole: one bad piece empties the
 * result, and the caller has to check for that.
 */
#include "kits/score/notation.h"

#include <map>

namespace vorrel::notation {
namespace {

constexpr int octave = 12;
constexpr int lowestRoot = 45;    // Chord tones count up from a root in the octave above this A.
constexpr int lowestVoicing = 55; // Whole chords are folded into the octave above this G, so they move by small steps.

const std::map<std::string_view, std::array<int, 4>> qualities{
    {"", {0, 4, 7, 12}},     {"m", {0, 3, 7, 12}},  {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}},  {"6", {0, 4, 7, 9}},
    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6, 9}}, {"aug", {0, 4, 8, 12}}, {"sus", {0, 5, 7, 12}},
};

const std::map<char, int> drumKeys{
    {'k', 36}, {'r', 37}, {'s', 38}, {'p', 39}, {'h', 42}, {'l', 43}, {'o', 46}, {'m', 47},
    {'c', 49}, {'t', 50}, {'d', 51}, {'j', 54}, {'z', 70}, {'w', 76}, {'v', 77}, {'i', 81},
};

/// Takes a letter and its sharp or flat off the front of the word, as semitones above C.
std::optional<int> TakePitchClass(std::string_view& word, std::string_view scale)
{
    // The index in the scale is the pitch: the spaces stand for the black keys, so 'e' is 4 and
    // 'f' is 5.
    const std::size_t letter = word.empty() ? scale.npos : scale.find(word.front());
    if (letter == scale.npos)
        return std::nullopt;
    const int accidental = word.substr(1).starts_with('#') - word.substr(1).starts_with('b');
    word.remove_prefix(accidental == 0 ? 1 : 2);
    // Not folded into 0..11: "cb" is -1 and "b#" is 12, which makes "cb4" 59, just below "c4" at
    // 60.
    return int(letter) + accidental;
}

int FoldedAbove(int lowest, int pitchClass)
{
    // Adding lowest * octave, a multiple of twelve, keeps the left side of % positive for a root
    // of -1: from 45 that is 494 % 12 = 2, so key 47.
    return lowest + (pitchClass + lowest * octave - lowest) % octave;
}

std::optional<int> ParseNamedNote(std::string_view word)
{
    const std::optional<int> pitchClass = TakePitchClass(word, "c d ef g a b");
    if (!pitchClass || word.size() != 1 || word[0] < '1' || word[0] > '7')
        return std::nullopt;
    return *pitchClass + octave * (word[0] - '0' + 1);
}

std::optional<int> ParseChordTone(std::string_view word, const Chord& chord)
{
    constexpr std::string_view numbers = "13578";
    const int shift = word.ends_with('\'') - word.ends_with(',');
    const std::size_t degree = word.size() == (shift == 0 ? 1 : 2) ? numbers.find(word[0]) : numbers.npos;
    if (degree == numbers.npos)
        return std::nullopt;
    // '8' lies past the four degrees and is always the octave. "5," over C gives 48 + 7 - 12 = 43.
    const int interval = degree < chord.degrees.size() ? chord.degrees[degree] : octave;
    return FoldedAbove(lowestRoot, chord.root) + interval + shift * octave;
}

} // namespace

std::optional<Chord> ParseChord(std::string_view word)
{
    const std::optional<int> root = TakePitchClass(word, "C D EF G A B");
    const auto quality = qualities.find(word);
    if (!root || quality == qualities.end())
        return std::nullopt;
    return Chord{*root, quality->second};
}

std::vector<int> ParseNotes(std::string_view word, const Chord& chord)
{
    std::vector<int> keys;
    if (word == "*") {
        for (int degree : chord.degrees) {
            // The octave would fold onto the root's key and double it. C major gives 60, 64 and
            // 55.
            if (degree != octave)
                keys.push_back(FoldedAbove(lowestVoicing, chord.root + degree));
        }
        return keys;
    }
    // With <=, a "+" at the end leaves an empty last piece, which is refused.
    for (std::size_t start = 0; start <= word.size();) {
        const std::string_view one = word.substr(start, word.find('+', start) - start);
        const std::optional<int> named = ParseNamedNote(one);
        const std::optional<int> key = named ? named : ParseChordTone(one, chord);
        if (!key)
            return {};
        keys.push_back(*key);
        start += one.size() + 1;
    }
    return keys;
}

std::vector<int> ParseDrums(std::string_view word)
{
    std::vector<int> keys;
    for (char letter : word) {
        if (!drumKeys.contains(letter))
            return {};
        keys.push_back(drumKeys.at(letter));
    }
    return keys;
}

} // namespace vorrel::notation

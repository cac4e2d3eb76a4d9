/*
 * Turns a score's text into timed notes. ParseScore has the text taken apart into a Sheet, copies
 * the parts, then runs one SectionWriter for each entry of the form, all adding to the same Score.
 * While a section is being written, the score's length is the time at which that section starts,
 * so it may grow only after the last row. A word that cannot be played throws.
 */
#include "kits/score/score_file.h"

#include "engine/storage/assets.h"
#include "kits/score/notation.h"
#include "kits/score/sheet.h"

#include <fmt/core.h>

namespace vorrel {
namespace {

constexpr int onBeatVelocity = 102;
constexpr int offBeatVelocity = 92;
constexpr int accentVelocity = 120;
constexpr int ghostVelocity = 66;

// A note lets go this far through its last step, so that repeated notes are heard apart.
constexpr double gate = 0.88;

/// Writes out the notes of one section. Positions are in bars from the section's beginning.
class SectionWriter {
public:
    SectionWriter(const Sheet& itsSheet, const Sheet::Section& itsSection, Score& target)
        : sheet(itsSheet), section(itsSection), chords(section.at("chords")), score(target)
    {
    }

    void Write()
    {
        for (std::size_t part = 0; part < sheet.players.size(); ++part) {
            if (const auto row = section.find(sheet.players[part].name); row != section.end())
                WriteRow(int(part), row->second);
        }
        score.length = TimeOf(double(chords.size()));
    }

private:
    void WriteRow(int part, const std::vector<Sheet::Bar>& bars)
    {
        // A short row is repeated: two bars under eight chords play four times, while three are
        // refused. SheetReader stores a row only together with a bar, so the divisor is not 0.
        if (chords.size() % bars.size() != 0) {
            sheet.Reject(bars.back().line,
                         fmt::format("{} bars do not go into the section's {}", bars.size(), chords.size()));
        }
        // Keeps a "-" that opens this row from stretching the previous row's notes. It is not
        // reset for each bar, so a note can be held across a bar line.
        firstSounding = score.notes.size();
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            const Sheet::Bar& written = bars[bar % bars.size()];
            for (std::size_t step = 0; step < written.words.size(); ++step)
                WriteStep(part, written, bar, step);
        }
    }

    void WriteStep(int part, const Sheet::Bar& written, std::size_t bar, std::size_t step)
    {
        const std::size_t steps = written.words.size();
        const auto timeOf = [&](double place) { return TimeOf(double(bar) + place / double(steps)); };
        const double end = timeOf(double(step) + gate);
        std::string_view word = written.words[step];
        if (word == "-") {
            // Moves the end of all notes struck by the last word. With four steps in four beats at
            // tempo 120 and no swing, a note on step 0 ends at 0.44 s, and one "-" makes that 0.94
            // s.
            for (Score::Note& note : std::span(score.notes).subspan(firstSounding))
                note.end = end;
            return;
        }
        // Comes before the test for a rest, so that a "-" after a "." holds nothing.
        firstSounding = score.notes.size();
        if (word == ".")
            return;

        // Zero when the step falls on a beat: of eight steps in four beats, step 2 gives 8 % 8 =
        // 0, step 1 gives 4 % 8 = 4.
        int velocity = step * std::size_t(sheet.beats) % steps == 0 ? onBeatVelocity : offBeatVelocity;
        if (word.ends_with('!') || word.ends_with('?')) {
            velocity = word.ends_with('!') ? accentVelocity : ghostVelocity;
            word.remove_suffix(1);
        }
        const Sheet::Player& player = sheet.players[std::size_t(part)];
        const std::vector<int> keys =
            player.part.isDrums ? notation::ParseDrums(word) : notation::ParseNotes(word, ChordAt(bar, step, steps));
        if (keys.empty())
            sheet.Reject(written.line, fmt::format("{} cannot play \"{}\"", player.name, word));
        for (int key : keys)
            score.notes.push_back({timeOf(double(step)), end, part, key + player.shift, velocity});
    }

    notation::Chord ChordAt(std::size_t bar, std::size_t step, std::size_t steps) const
    {
        const auto& [line, words] = chords[bar];
        // The chords share the bar evenly: with two chords and eight steps, steps 0 to 3 take the
        // first and 4 to 7 the second.
        const std::string_view word = words[step * words.size() / steps];
        const std::optional<notation::Chord> chord = notation::ParseChord(word);
        if (!chord)
            sheet.Reject(line, fmt::format("there is no chord \"{}\"", word));
        return *chord;
    }

    double TimeOf(double position) const
    {
        double beat = 0.0;
        // Swing bends the time inside a beat and leaves the beats in place: at swing 60 and tempo
        // 120, half a beat comes after 0.3 s, not 0.25 s.
        const double within = std::modf(position * sheet.beats, &beat);
        const double middle = sheet.swing / 100.0;
        const double swung = within < 0.5 ? std::lerp(0.0, middle, 2 * within) : std::lerp(middle, 1.0, 2 * within - 1);
        return score.length + (beat + swung) * 60.0 / sheet.tempo;
    }

    const Sheet& sheet;
    const Sheet::Section& section;
    const std::vector<Sheet::Bar>& chords;
    Score& score;
    std::size_t firstSounding = 0; ///< The notes from here on are those that a "-" holds.
};

} // namespace

Score ParseScore(std::string_view file, std::string_view text)
{
    const Sheet sheet = ReadSheet(file, text);
    Score score;
    // Notes name their part by index, so the parts must keep the order of the players.
    for (const Sheet::Player& player : sheet.players)
        score.parts.push_back(player.part);
    for (const Sheet::Section& section : sheet.form)
        SectionWriter(sheet, section, score).Write();
    return score;
}

AudioClipPtr LoadMusic(const std::string& name)
{
    const std::string file = fmt::format("music/{}.score", name);
    return MakeMusic(name, ParseScore(file, ReadAsset(file)));
}

} // namespace vorrel

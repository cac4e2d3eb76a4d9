/*
 * Takes a score's text apart, line by line, into a Sheet. A line with a "|" adds bars to the
 * section begun last, and other lines are statements, apart from blank ones and those that start
 * with "#". Lines take effect in order: a part must come before its rows, and a section before a
 * "like" or "play" that names it. Names and words are views into the text, which must therefore
 * outlive the Sheet. The first line that breaks a rule ends the reading with an exception.
 */
#include "kits/score/sheet.h"

#include "engine/base/fatal_error.h"

#include <fmt/core.h>

#include <charconv>

namespace vorrel {
namespace {

using Words = std::vector<std::string_view>;

/// Keeps the empty pieces.
Words Split(std::string_view text, char separator)
{
    Words pieces;
    // A closing separator yields an empty last piece, and an empty text yields one empty piece, so
    // the result is never empty.
    for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + 1)
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    return pieces;
}

Words WordsOf(std::string_view text)
{
    Words words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

class SheetReader {
public:
    explicit SheetReader(std::string_view file) { sheet.file = file; }

    Sheet Read(std::string_view text)
    {
        for (std::string_view line : Split(text, '\n')) {
            // Counted before any line is skipped, so that the numbers in error messages match the
            // text.
            ++lineNumber;
            const Words words = WordsOf(line);
            // Tested before the search for "|", so bars that are commented out stay unread. Only
            // the first word counts, so a sharp further on starts no comment.
            if (words.empty() || words[0].starts_with('#'))
                continue;
            if (const std::size_t barLine = line.find('|'); barLine != line.npos)
                ReadBars(WordsOf(line.substr(0, barLine)), line.substr(barLine + 1));
            else
                ReadStatement(words);
        }
        Require(!sheet.form.empty(), "there is no \"play\" line before the end of", sheet.file);
        return sheet;
    }

private:
    void Require(bool holds, std::string_view problem, std::string_view word) const
    {
        if (!holds)
            sheet.Reject(lineNumber, fmt::format("{} \"{}\"", problem, word));
    }

    /// The number that follows the word at `index`.
    int NumberAfter(const Words& words, std::size_t index, int min, int max) const
    {
        const std::string_view digits = index + 1 < words.size() ? words[index + 1] : "";
        int number = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        // A missing number arrives here as "", which from_chars reports as an error. The test of
        // `end` refuses "12x". A minus sign is understood, a plus sign is not.
        Require(error == std::errc() && end == digits.end() && number >= min && number <= max,
                fmt::format("a number from {} to {} must follow", min, max), words[index]);
        return number;
    }

    void ReadStatement(const Words& words)
    {
        if (words[0] == "tempo")
            sheet.tempo = NumberAfter(words, 0, 30, 300);
        else if (words[0] == "beats")
            sheet.beats = NumberAfter(words, 0, 2, 7);
        else if (words[0] == "swing")
            sheet.swing = NumberAfter(words, 0, 50, 75);
        else if (words[0] == "part" && words.size() > 1)
            ReadPart(words);
        else if (words[0] == "section" && (words.size() == 2 || (words.size() == 4 && words[2] == "like")))
            BeginSection(words);
        else if (words[0] == "play")
            ReadForm(words);
        else
            Require(false, "cannot make sense of this line, which begins with", words[0]);
    }

    void ReadPart(const Words& words)
    {
        Require(sheet.players.size() < Score::partLimit, "there is no channel left for", words[1]);
        // "chords" counts as a row too, so no player can take that name and mix its bars with the
        // chords.
        Require(!IsRow(words[1]), "there is already a row named", words[1]);
        Sheet::Player player{.name = words[1]};
        for (std::size_t i = 2; i < words.size(); i += 2) {
            if (words[i] == "program" || words[i] == "kit") {
                // Written as 1..128 but kept as 0..127. "program" and "kit" set the same two
                // fields, so the later one on the line wins.
                player.part.program = NumberAfter(words, i, 1, 128) - 1;
                player.part.isDrums = words[i] == "kit";
            } else if (words[i] == "volume") {
                player.part.volume = NumberAfter(words, i, 0, 127);
            } else if (words[i] == "pan") {
                player.part.pan = NumberAfter(words, i, -63, 63);
            } else if (words[i] == "reverb") {
                player.part.reverb = NumberAfter(words, i, 0, 127);
            } else {
                Require(words[i] == "shift", "a part has no setting", words[i]);
                player.shift = NumberAfter(words, i, -24, 24);
            }
        }
        sheet.players.push_back(player);
    }

    void BeginSection(const Words& words)
    {
        Require(!sections.contains(words[1]), "there is already a section", words[1]);
        // Copied before the new name is entered, so a section cannot be like itself. Bars that the
        // model gains later do not reach the copy.
        const Sheet::Section model = words.size() > 2 ? SectionNamed(words[3]) : Sheet::Section();
        section = &(sections[words[1]] = model);
        rowsBegun.clear();
    }

    void ReadBars(const Words& rows, std::string_view bars)
    {
        Require(section && !rows.empty(), "a section and a row's name must come before", "|");
        for (std::string_view row : rows) {
            Require(IsRow(row), "there is no part", row);
            // Only a row's first line in a section clears it; further lines add to it. A line with
            // just "bass |" thus removes a bass that was taken over.
            if (std::ranges::find(rowsBegun, row) == rowsBegun.end())
                section->erase(row); // What it took over from another section.
            rowsBegun.push_back(row);
            for (std::string_view bar : Split(bars, '|')) {
                // The empty piece after a closing "|" is no bar. Skipping it before the lookup
                // also means that a stored row has at least one bar.
                if (Words words = WordsOf(bar); !words.empty())
                    (*section)[row].push_back({lineNumber, std::move(words)});
            }
        }
    }

    void ReadForm(const Words& words)
    {
        for (std::string_view name : std::span(words).subspan(1)) {
            Require(SectionNamed(name).contains("chords"), "there are no chords in section", name);
            // Another copy, so bars added to the section below this line are missing from this
            // playing. The check above lets SectionWriter look up "chords" without a test.
            sheet.form.push_back(SectionNamed(name));
        }
    }

    bool IsRow(std::string_view name) const
    {
        return name == "chords" || std::ranges::count(sheet.players, name, &Sheet::Player::name) > 0;
    }

    const Sheet::Section& SectionNamed(std::string_view name) const
    {
        Require(sections.contains(name), "there is no section", name);
        return sections.at(name);
    }

    Sheet sheet;
    std::map<std::string_view, Sheet::Section> sections;
    // Points into `sections`. A std::map does not move its elements, so adding another section
    // leaves this valid.
    Sheet::Section* section = nullptr;
    Words rowsBegun;
    int lineNumber = 0;
};

} // namespace

void Sheet::Reject(int line, std::string_view problem) const
{
    throw FatalError(fmt::format("{}:{}: {}", file, line, problem));
}

Sheet ReadSheet(std::string_view file, std::string_view text)
{
    return SheetReader(file).Read(text);
}

} // namespace vorrel

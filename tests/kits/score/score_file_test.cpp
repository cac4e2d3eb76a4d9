/*
 * Tests the reading of written scores and the looping music made from them. A small score is
 * checked note by note, broken lines must be refused with the file's name and line, a one-bar loop
 * is measured by its loudness around the seam, and mutated copies of a real score must either give
 * sane notes or raise a FatalError.
 */
#include "kits/score/score_file.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/base/fatal_error.h"
#include "engine/storage/assets.h"
#include "support/byte_mutations.h"
#include "support/loudness.h"

#include <cmath>

namespace vorrel {
namespace {

using testing::ElementsAre;

/// Each note of a part as "key@start", in the order of writing.
std::vector<std::string> NotesOf(const Score& score, int part)
{
    std::vector<std::string> notes;
    for (const Score::Note& note : score.notes) {
        if (note.part == part)
            notes.push_back(fmt::format("{}@{:g}", note.key, note.start));
    }
    return notes;
}

TEST(ScoreFile, WorksOutTiesChordsRepeatsAndSwing)
{
    // A beat lasts 1 s at this tempo and a bar has two. The first tune bar has four slots, and the
    // swing moves the second half of a beat from 0.5 to 0.75: f#4 starts at 0.75 and bb4 at 1.75.
    // B keeps A's bass but plays it over its own chord.
    const Score score = ParseScore("test", R"(
        tempo 60
        beats 2
        swing 75
        part tune program 1
        part bass program 33 shift -12
        part drums kit 1
        section A
        chords | C | Am G7 |
        tune   | c4 f#4 . bb4 |
        tune   | - * |
        bass   | 1 5, |
        section B like A
        chords | F |
        tune   | . |
        drums  | kh! |
        play A B)");

    EXPECT_EQ(score.length, 6.0);
    EXPECT_THAT(NotesOf(score, 0), ElementsAre("60@0", "66@0.75", "70@1.75", "55@3", "59@3", "62@3", "65@3"));
    // Note 2 is bb4: the tie carries it from 1.75 over the bar line up to the chord at 3.
    EXPECT_NEAR(score.notes[2].end, 2.95, 0.05);
    // The one-bar bass pattern repeats to fill the section and follows the chords: over C its low
    // fifth is 36 + 7 - 12 = 31.
    EXPECT_THAT(NotesOf(score, 1), ElementsAre("36@0", "31@1", "33@2", "38@3", "41@4", "36@5"));
    EXPECT_THAT(NotesOf(score, 2), ElementsAre("36@4", "42@4"));
}

TEST(ScoreFile, NamesTheFileAndLineOfAMistake)
{
    const std::pair<std::string, std::string> mistakes[] = {
        {"tune | c4 h4 |", "cannot play \"h4\""},
        {"tune | c4+ |", "cannot play \"c4+\""},
        {"tune | c4 | d4 | e4 |", "3 bars do not go into"},
        {"harp | c4 |", "no part \"harp\""},
        {"chords | C H |", "no chord \"H\""},
        {"tempo 0", "must follow \"tempo\""},
        {"part bass volume", "must follow \"volume\""},
        {"play Z", "no section \"Z\""},
        {"tempi 90", "\"tempi\""},
    };
    for (const auto& [line, problem] : mistakes) {
        const std::string text = "part tune\npart bass2\nsection A\nchords | C |\nbass2 | 1 5 |\n" + line + "\nplay A";
        EXPECT_THAT([&] { ParseScore("a.score", text); },
                    testing::ThrowsMessage<FatalError>(
                        testing::AllOf(testing::StartsWith("a.score:6: "), testing::HasSubstr(problem))));
    }
}

TEST(ScoreFile, LoopsOnTimeWithTheLastNoteRingingOverTheSeam)
{
    TestWorld world;
    World::Make<AudioOutput>(AudioDevice::Loopback);
    auto& source = NewObject("Music").Add<AudioSource>();
    source.clip = MakeMusic("Bell", ParseScore("bell", R"(
        tempo 240
        part bell program 15
        section A
        chords | C |
        bell   | . . . c5 |
        play A)"));
    source.loops = true;
    source.Play();
    world.RunFor(4.2f);

    const std::vector<float> mixed = Audio().TakeMixedSamples();
    // The samples are interleaved stereo, hence the factor 2; sampleRate / 10 of them last 0.05 s.
    const auto levelFrom = [&](double seconds) {
        return Rms(std::span(mixed).subspan(2 * std::size_t(seconds * sampleRate), sampleRate / 10));
    };
    // The first pass has no earlier one whose tail could ring into it.
    EXPECT_LT(levelFrom(0.0), 1e-4f);
    // At 240 beats a minute the bar lasts 1 s and c5 sounds at 0.75, a quarter second before the
    // seam. The seam at 4 s would show a drift that adds up over the passes.
    for (double seam : {1.0, 4.0}) {
        EXPECT_GT(levelFrom(seam), 0.5f * levelFrom(seam - 0.05)) << seam;
        EXPECT_GT(levelFrom(seam - 0.25), 2.0f * levelFrom(seam - 0.3)) << seam;
    }
}

TEST(ScoreFile, ADamagedScoreIsReadOrRefusedWithItsLine)
{
    const std::string sample = ReadAsset("music/BGM_E.score");
    int refused = 0;
    for (std::uint64_t seed = 0; seed < 1500; ++seed) {
        const auto [kind, text] = Mutate(sample, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        try {
            const Score score = ParseScore("e.score", text);
            ASSERT_TRUE(std::isfinite(score.length) && score.length > 0.0);
            for (const Score::Note& note : score.notes)
                ASSERT_TRUE(note.start >= 0.0 && note.start <= note.end && note.end <= score.length + 1e-9);
            ASSERT_LE(score.parts.size(), Score::partLimit);
        } catch (const FatalError& error) {
            ASSERT_TRUE(std::string_view(error.what()).starts_with("e.score:")) << error.what();
            ++refused;
        }
    }
    // With few refusals the mutations would hardly have tested the error path.
    EXPECT_GT(refused, 500);
}

} // namespace
} // namespace vorrel

/*
 * Turns a score into an endless stereo stream. MakeMusic packs the score into an opener, and each
 * stream opened from it is a Performance with its own synthesizer and its own place in the piece.
 * The notes become one sorted list of strokes, and Read alternates between striking those that are
 * due and rendering up to the next.
 */
#include "engine/audio/score.h"

#include "engine/audio/synthesizer.h"

namespace vorrel {
namespace {

std::size_t FrameAt(double seconds)
{
    return std::size_t(std::llround(seconds * sampleRate));
}

class Performance : public SampleStream {
public:
    explicit Performance(const Score& score) : synthesizer(score.parts), length(FrameAt(score.length))
    {
        for (const Score::Note& note : score.notes) {
            strokes.push_back({FrameAt(note.start), note.velocity, note.part, note.key});
            strokes.push_back({FrameAt(note.end), 0, note.part, note.key});
        }
        std::ranges::sort(strokes, std::less());
    }

    void Read(std::span<float> stereo) override
    {
        while (!stereo.empty()) {
            for (; next < strokes.size() && strokes[next].frame <= frame; ++next)
                synthesizer.Strike(strokes[next].part, strokes[next].key, strokes[next].velocity);
            // The strokes due at this frame were struck above, so a note that ends with the score
            // is released before the wrap.
            if (frame == length) {
                frame = next = 0;
                continue;
            }
            const std::size_t until = next < strokes.size() ? std::min(strokes[next].frame, length) : length;
            // With frame at 900, a stroke at 1000 and room for 4800, this renders 100 frames, then
            // loops to strike.
            const std::size_t frames = std::min(until - frame, stereo.size() / 2);
            synthesizer.Render(stereo.first(2 * frames));
            stereo = stereo.subspan(2 * frames);
            frame += frames;
        }
    }

private:
    /// A key going down or, with a velocity of 0, coming up. Of two at one moment the release sorts first.
    struct Stroke {
        // The defaulted comparison follows declaration order, so frame must stay first and
        // velocity second.
        std::size_t frame;
        int velocity;
        int part;
        int key;

        auto operator<=>(const Stroke&) const = default;
    };

    Synthesizer synthesizer;
    std::vector<Stroke> strokes;
    std::size_t length;
    std::size_t frame = 0;
    std::size_t next = 0;
};

} // namespace

AudioClipPtr MakeMusic(std::string name, Score score)
{
    // Checked here so that the caller gets the exception, not the thread that opens the stream.
    Synthesizer::RequireSoundFont();
    const auto seconds = float(score.length);
    AudioClip::StreamOpener open = [score = std::move(score)] { return std::make_unique<Performance>(score); };
    return std::make_shared<AudioClip>(std::move(name), seconds, std::move(open));
}

} // namespace vorrel

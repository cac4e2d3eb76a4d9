#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vorrel {

/// Of every clip and of the loopback output, in frames a second.
constexpr int sampleRate = 44100;

/// Stereo sound without an end, produced a piece at a time.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    /// Fills the span with the next interleaved samples.
    virtual void Read(std::span<float> stereo) = 0;
};

/// A sound or a piece of music. Making one is free: its samples are produced when they are first needed, on another
/// thread, so the function that produces them must not touch the world.
class AudioClip {
public:
    using Renderer = std::function<std::vector<float>()>;
    using StreamOpener = std::function<std::unique_ptr<SampleStream>()>;

    /// A short mono sound, kept in memory once it has been heard.
    AudioClip(std::string clipName, float seconds, Renderer renderer);

    /// A long stereo piece, produced while it plays. The stream goes round by itself after `seconds`.
    AudioClip(std::string clipName, float seconds, StreamOpener opener);

    const std::string& Name() const { return name; }
    float Length() const { return length; } ///< In seconds.
    bool IsStreamed() const { return bool(openStream); }

    /// Only for a clip that is not streamed.
    std::vector<float> Render() const { return render(); }

    /// Only for a streamed clip.
    std::unique_ptr<SampleStream> OpenStream() const { return openStream(); }

private:
    std::string name;
    float length;
    Renderer render;
    StreamOpener openStream;
};

/// Clips are made once and shared, so two pointers to the same sound are equal.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace vorrel

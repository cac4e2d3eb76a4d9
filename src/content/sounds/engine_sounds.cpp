#include "content/sounds/engine_sounds.h"

#include "content/sounds/ingredients.h"

namespace vorrel::sounds {
namespace {

constexpr float loopLength = 1.0f; ///< Seconds: whole cycles of every layer fit in it.
constexpr float idle = 40.0f;      ///< Hz of the firing at pitch 1; the game takes it up to six times that.

/// Cylinders firing: a buzz whose every stroke is a little louder than the next.
Signal Petrol(float firing, float brightness, float rasp)
{
    const Signal strokes = Saw(loopLength, firing).LowPass(brightness).Tremolo(firing / 4.0f, 0.35f);
    return strokes + Noise(loopLength).BandPass(firing * 3.0f, 3.0f) * rasp;
}

/// An electric drive: a pure hum with a whine an octave and a fifth above.
Signal Electric(float pitch, float whine)
{
    return Sine(loopLength, pitch) + Modulated(loopLength, pitch * 3.0f, 2.0f, 1.5f) * whine +
           Noise(loopLength).BandPass(pitch * 8.0f, 6.0f) * 0.05f;
}

} // namespace

EngineLoops EngineSounds(bool isFuture)
{
    using synth::Loudness;
    if (isFuture) {
        static const EngineLoops future{
            MakeLoop("EngineFutureAccelHigh", loopLength, Loudness::Soft, [] { return Electric(4 * idle, 0.5f); }),
            MakeLoop("EngineFutureAccelLow", loopLength, Loudness::Soft, [] { return Electric(2 * idle, 0.35f); }),
            MakeLoop("EngineFutureDecelHigh", loopLength, Loudness::Faint, [] { return Electric(4 * idle, 0.15f); }),
            MakeLoop("EngineFutureDecelLow", loopLength, Loudness::Faint, [] { return Electric(2 * idle, 0.1f); }),
        };
        return future;
    }
    static const EngineLoops present{
        MakeLoop("EngineAccelHigh", loopLength, Loudness::Soft, [] { return Petrol(4 * idle, 2400, 0.3f); }),
        MakeLoop("EngineAccelLow", loopLength, Loudness::Soft, [] { return Petrol(idle, 900, 0.2f); }),
        MakeLoop("EngineDecelHigh", loopLength, Loudness::Faint, [] { return Petrol(4 * idle, 1200, 0.1f); }),
        MakeLoop("EngineDecelLow", loopLength, Loudness::Faint, [] { return Petrol(idle, 500, 0.05f); }),
    };
    return present;
}

const AudioClipPtr& VehicleKnock()
{
    static const AudioClipPtr clip =
        MakeSound("VehicleKnock", 0.6f, synth::Loudness::Normal, [] { return Clang(0.6f, 180) + Thump(0.3f, 90); });
    return clip;
}

} // namespace vorrel::sounds

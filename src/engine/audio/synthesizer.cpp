/*
 * Drives one FluidSynth instance. The constructor makes the settings, loads the sound font and
 * sets up a channel for each part; after that the caller alternates Strike, which changes what
 * sounds, with Render, which moves time forward. Creation and destruction share one lock across
 * all instances.
 */
#include "engine/audio/synthesizer.h"

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"

#include <fluidsynth.h>

#include <filesystem>
#include <mutex>

namespace vorrel {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int drumBank = 128;
constexpr int volumeControl = 7;
constexpr int panControl = 10;
constexpr int reverbControl = 91;
// MIDI pan runs from 0 to 127, so a part's -63..63 becomes 1..127.
constexpr int centrePan = 64;

/// The library's set-up and tear-down touch its globals, and two pieces overlap when the music changes.
std::mutex libraryMutex;

fluid_settings_t* NewSettings()
{
    // A null function silences that level.
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO})
        fluid_set_log_function(level, nullptr, nullptr);
    const char* noDrivers[] = {nullptr}; // Or it would probe every sound system on the machine.
    // Has to come before new_fluid_settings, which sets up the options of the registered drivers.
    fluid_audio_driver_register(noDrivers);

    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings, "synth.gain", 1.5);
    fluid_settings_setint(settings, "synth.polyphony", 96);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
    return settings;
}

} // namespace

void Synthesizer::RequireSoundFont()
{
    if (!std::filesystem::exists(soundFont))
        throw FatalError(fmt::format("the sound font {} is missing: install timgm6mb-soundfont", soundFont));
}

Synthesizer::Synthesizer(std::span<const Score::Part> parts)
{
    const std::lock_guard lock(libraryMutex);
    settings = NewSettings();
    synth = new_fluid_synth(settings);
    // The false leaves the channels' presets alone, as each part selects its own below.
    const int font = fluid_synth_sfload(synth, soundFont, false);
    // Logged, not thrown: a Performance is built on the stream's thread, where an escaping
    // exception would end the program.
    if (font == FLUID_FAILED)
        LogError("The sound font {} cannot be read: there will be no music", soundFont);

    // Channels follow the order of the parts, so Strike can use a part's index as its channel.
    int channel = 0;
    for (const Score::Part& part : parts) {
        fluid_synth_program_select(synth, channel, font, part.isDrums ? drumBank : 0, part.program);
        fluid_synth_cc(synth, channel, volumeControl, part.volume);
        fluid_synth_cc(synth, channel, panControl, centrePan + part.pan);
        fluid_synth_cc(synth, channel, reverbControl, part.reverb);
        ++channel;
    }
}

Synthesizer::~Synthesizer()
{
    const std::lock_guard lock(libraryMutex);
    // The synth goes first because it was built on the settings.
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

void Synthesizer::Strike(int part, int key, int velocity)
{
    fluid_synth_noteon(synth, part, key, velocity);
}

void Synthesizer::Render(std::span<float> stereo)
{
    // Both channels share one array with a step of 2: left fills 0, 2, 4 and right fills 1, 3, 5.
    fluid_synth_write_float(synth, int(stereo.size() / 2), stereo.data(), 0, 2, stereo.data(), 1, 2);
}

} // namespace vorrel

/*
 * Opens an OpenAL device, either the speakers or a loopback that mixes on request. Both ways go
 * through Start, which adds the shared attributes, creates the context and hands both to a
 * SoundDevice that then owns them. Capture turns elapsed seconds into whole frames and appends
 * them to the caller's samples.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/sound_device.h"

#include "engine/audio/audio_clip.h"

#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace vorrel {
namespace {

/// The sound libraries print a screenful while they probe a machine without a sound card, and offer no switch.
class MutedStandardError {
public:
    MutedStandardError() : saved(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        // Without a saved copy there would be no way back, so standard error is then left alone.
        if (saved >= 0)
            dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedStandardError()
    {
        // Buffered text has to go out while the descriptor still points at /dev/null.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers()
{
    // Lives until Start has returned, so creating the context is muted too.
    const MutedStandardError muted;
    return Start(alcOpenDevice(nullptr), {}, false);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback()
{
    const MutedStandardError muted;
    return Start(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
        true);
}

std::unique_ptr<SoundDevice> SoundDevice::Start(ALCdevice* device, std::vector<ALCint> attributes, bool loopback)
{
    if (!device)
        return nullptr;
    // The list is made of name and value pairs, and the 0 ends it: anything added must come before
    // that.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        // No SoundDevice owns the device yet, so nothing else would close it.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice(device, context, loopback));
}

SoundDevice::SoundDevice(ALCdevice* openDevice, ALCcontext* itsContext, bool loopback)
    : device(openDevice), context(itsContext), isLoopback(loopback)
{
    alcMakeContextCurrent(context);
}

SoundDevice::~SoundDevice()
{
    // The order matters: a context must not be current when it is destroyed, and must be gone
    // before its device closes.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundDevice::Capture(double seconds, std::vector<float>& stereo)
{
    if (!isLoopback)
        return;
    framesOwed += seconds * sampleRate;
    const int frames = int(framesOwed);
    // The fraction carries over: if 735.5 frames are due twice, 735 and then 736 are mixed, and
    // the sound keeps up with the clock.
    framesOwed -= frames;
    const std::size_t start = stereo.size();
    stereo.resize(start + 2 * std::size_t(frames));
    alcRenderSamplesSOFT(device, stereo.data() + start, frames);
}

} // namespace vorrel

#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

namespace vorrel {

/// An open OpenAL device with its context made current, and a limiter on its output. Private to the engine.
class SoundDevice {
public:
    /// Both give null when there is no such device.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    static std::unique_ptr<SoundDevice> OpenLoopback();

    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// A loopback device stands still until Capture, so its caller can afford to wait for samples.
    bool IsLoopback() const { return isLoopback; }

    /// Mixes the next stretch of a loopback device onto the end of `stereo`. Speakers mix by themselves.
    void Capture(double seconds, std::vector<float>& stereo);

private:
    SoundDevice(ALCdevice* openDevice, ALCcontext* itsContext, bool loopback);
    static std::unique_ptr<SoundDevice> Start(ALCdevice* device, std::vector<ALCint> attributes, bool loopback);

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
    double framesOwed = 0.0;
};

} // namespace vorrel

#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"
#include "game/vehicles/sound/engine_mix.h"
#include "kits/vehicle/vehicle_controller.h"

namespace vorrel {

/// A vehicle's engine: four loops that play at once from the vehicle, their pitch following its speed and their
/// volumes fading between low and high revs and between pulling and coasting. What drives the speed is left to the
/// kinds below.
class EngineAudio : public UpdateFromEx {
public:
    enum class EngineAudioOptions { Simple, FourChannel };

    float Revs = 0.0f;
    float Accel = 0.0f;
    EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
    AudioClipPtr lowAccelClip, lowDecelClip, highAccelClip, highDecelClip;
    AudioClipPtr hitClip;
    EngineTuning tuning;
    float maxRolloffDistance = 500.0f; ///< Metres at which it has faded out.

    /// Adds the sources and starts the loops, silent until the first tick.
    void StartSound();
    /// Takes every source off the object.
    /// Named by the design; nothing in the game calls it yet.
    void StopSound();

    void UpdateMe() override;

protected:
    void OnFirstFrame() override { StartSound(); }

    /// The speed and the full speed, in m/s; none while there is nothing to measure.
    virtual std::optional<std::pair<float, float>> Speeds() const = 0;

    Ref<AudioSource> m_Hit;

private:
    AudioSource& NewEngineSource(const AudioClipPtr& clip);

    Ref<AudioSource> m_LowAccel, m_LowDecel, m_HighAccel, m_HighDecel;
    bool m_StartedSound = false;
};

/// The engine of a ride that the vehicle kit drives, with the clips of the effect data: those of the future in the
/// future, but for the special bike. A hard knock plays the hit.
class CarAudio2 : public EngineAudio {
protected:
    void OnFirstFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    std::optional<std::pair<float, float>> Speeds() const override;

private:
    Ref<VehicleController> kitController;
};

/// The engine of a vehicle with only a rigid body, with clips of its own.
class CarAudioBySpeed : public EngineAudio {
public:
    float fullVelocity = 30.0f; ///< m/s.
    Ref<Rigidbody> rig;

protected:
    std::optional<std::pair<float, float>> Speeds() const override;
};

} // namespace vorrel

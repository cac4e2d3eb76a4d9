/*
 * Plays engine loops whose pitch and volume follow a vehicle's speed. StartSound adds the sources
 * on the first frame; from then on UpdateMe asks the subclass for Speeds, has MixEngine turn them
 * into a mix and writes that to the sources. The clips must be chosen before StartSound, as a
 * source is given its clip when it is added.
 */
#include "game/vehicles/sound/car_audio.h"

#include "engine/math/random_source.h"
#include "engine/physics/collision.h"
#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/player/combat/effect_data.h"
#include "game/world/era_manager.h"

namespace vorrel {
namespace {

// Compared with a dot product, which spares the square root; the impulse itself is about 89 N·s.
constexpr float hardKnock = 8000.0f; ///< The squared impulse, in N²s², above which a knock sounds.
constexpr std::string_view specialBikeTag = "AKIRA";

} // namespace

void EngineAudio::StartSound()
{
    m_HighAccel = NewEngineSource(highAccelClip);
    auto& hit = Object().Add<AudioSource>();
    hit.clip = hitClip;
    hit.isSpatial = true;
    hit.minDistance = 0.0f;
    hit.maxDistance = maxRolloffDistance;
    m_Hit = hit;
    // The Simple style needs just the high accelerating loop, so the other three are added for
    // four channels alone.
    if (engineSoundStyle == EngineAudioOptions::FourChannel) {
        m_LowAccel = NewEngineSource(lowAccelClip);
        m_LowDecel = NewEngineSource(lowDecelClip);
        m_HighDecel = NewEngineSource(highDecelClip);
    }
    m_StartedSound = true;
}

void EngineAudio::StopSound()
{
    // The search covers the children too, whose sources are skipped here. On the object itself any
    // source goes, even one that StartSound did not add.
    for (AudioSource* source : Object().GetAllInChildren<AudioSource>(Inactive::Include)) {
        if (&source->Object() == &Object())
            source->RemoveFromObject();
    }
    m_StartedSound = false;
}

AudioSource& EngineAudio::NewEngineSource(const AudioClipPtr& clip)
{
    auto& source = Object().Add<AudioSource>();
    source.clip = clip;
    // The loop starts at once but unheard, so UpdateMe has only to set its pitch and volume.
    source.volume = 0.0f;
    source.loops = true;
    source.isSpatial = true;
    source.minDistance = 0.0f;
    source.maxDistance = maxRolloffDistance;
    SoundManager::SetAudioMixer(source);
    source.Play();
    return source;
}

void EngineAudio::UpdateMe()
{
    const std::optional<std::pair<float, float>> speeds = Speeds();
    // With nothing to measure, Revs, Accel and the sources keep their last values.
    if (!speeds)
        return;
    const EngineMix mix = MixEngine(speeds->first, speeds->second, tuning);
    Revs = mix.revs;
    Accel = mix.accel;
    if (!m_StartedSound)
        return;
    if (engineSoundStyle == EngineAudioOptions::Simple) {
        if (m_HighAccel) {
            m_HighAccel->pitch = mix.highPitch;
            m_HighAccel->volume = 1.0f;
        }
        return;
    }
    const std::pair<Ref<AudioSource>*, std::pair<float, float>> settings[] = {
        {&m_LowAccel, {mix.lowPitch, mix.lowAccel}},
        {&m_LowDecel, {mix.lowPitch, mix.lowDecel}},
        {&m_HighAccel, {mix.highPitch, mix.highAccel}},
        {&m_HighDecel, {mix.highPitch, mix.highDecel}},
    };
    // A loop that was never added is skipped, for instance when the style was still Simple at
    // StartSound.
    for (const auto& [source, pitchAndVolume] : settings) {
        if (*source) {
            (*source)->pitch = pitchAndVolume.first;
            (*source)->volume = pitchAndVolume.second;
        }
    }
}

void CarAudio2::OnFirstFrame()
{
    const EffectDataScriptable& effects = DataAssetRegistry::EffectData();
    const bool isFuture = EraManager::CurrentEra() == EraType::Future && Object().tag != specialBikeTag;
    lowAccelClip = isFuture ? effects.SE_CAR_AccelLow_SF : effects.SE_CAR_AccelLow;
    highAccelClip = isFuture ? effects.SE_CAR_AccelHigh_SF : effects.SE_CAR_AccelHigh;
    lowDecelClip = isFuture ? effects.SE_CAR_DecelLow_SF : effects.SE_CAR_DecelLow;
    highDecelClip = isFuture ? effects.SE_CAR_DecelHigh_SF : effects.SE_CAR_DecelHigh;
    kitController = Object().Get<VehicleController>();
    StartSound();
}

void CarAudio2::OnCollisionEnter(const Collision& collision)
{
    const float squared = Dot(collision.impulse, collision.impulse);
    if (squared > hardKnock && m_Hit)
        m_Hit->Play();
}

std::optional<std::pair<float, float>> CarAudio2::Speeds() const
{
    if (!kitController)
        return std::nullopt;
    return std::pair{kitController->Speed(), kitController->FullThrottleVelocity()};
}

std::optional<std::pair<float, float>> CarAudioBySpeed::Speeds() const
{
    if (!rig)
        return std::nullopt;
    // The length counts movement in any direction, falling included, and is never negative.
    return std::pair{Length(rig->Velocity()), fullVelocity};
}

} // namespace vorrel

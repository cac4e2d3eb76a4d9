/*
 * Plays clips on two shared sources and controls the mixer's levels. Calls by slot look up their
 * clip first; then all of them end in PlayOn, which uses the normal or the soft source. OnFrame
 * watches the time scale, silencing the effect group at zero and restoring Volume afterwards.
 * SceneLoadStart mutes the listener, and SceneLoaded, subscribed while the component is enabled,
 * opens it again.
 */
#include "game/audio/sound_manager.h"

#include "engine/audio/audio_output.h"
#include "game/core/data_asset_registry.h"
#include "game/core/table_row.h"
#include "game/player/combat/effect_data.h"

namespace vorrel {
namespace {

constexpr float quietestLevel = -18.0f;

AudioClipPtr ListedSound(SoundIndex index)
{
    // Without a service nothing could play, so the effect data is not even looked up.
    if (!SoundManager::Instance())
        return nullptr;
    const AudioClipPtr* clip = RowOf(DataAssetRegistry::EffectData().SFXList, index);
    return clip ? *clip : nullptr;
}

void PlayOn(Ref<AudioSource> SoundManager::*pool, const AudioClipPtr& clip)
{
    const SoundManager* manager = SoundManager::Instance();
    if (manager && manager->*pool)
        (manager->*pool)->PlayOneShot(clip);
}

} // namespace

void SoundManager::PlaySound(SoundIndex index, float /*pitch*/, const Vec3& /*pos*/)
{
    PlaySound_OneShot(ListedSound(index));
}

void SoundManager::PlaySound(const AudioClipPtr& clip, float /*pitch*/, const Vec3& /*pos*/)
{
    PlaySound_OneShot(clip);
}

void SoundManager::PlaySound_Soft(SoundIndex index, float /*pitch*/, const Vec3& /*pos*/)
{
    PlaySound_OneShot_Soft(ListedSound(index));
}

void SoundManager::PlaySound_Soft(const AudioClipPtr& clip, float /*pitch*/, const Vec3& /*pos*/)
{
    PlaySound_OneShot_Soft(clip);
}

void SoundManager::PlaySound_PitchRandom(SoundIndex index, float /*randomPercent*/, const Vec3& /*pos*/)
{
    PlaySound(index);
}

void SoundManager::PlaySound_PitchRandom(const AudioClipPtr& clip, float /*randomPercent*/, const Vec3& /*pos*/)
{
    PlaySound(clip);
}

void SoundManager::PlaySound_PitchRandom_Soft(SoundIndex index, float /*randomPercent*/, const Vec3& /*pos*/)
{
    PlaySound_Soft(index);
}

void SoundManager::PlaySound_PitchRandom_Soft(const AudioClipPtr& clip, float /*randomPercent*/, const Vec3& /*pos*/)
{
    PlaySound_Soft(clip);
}

void SoundManager::PlaySound_OneShot(const AudioClipPtr& clip)
{
    PlayOn(&SoundManager::pool_OneShot, clip);
}

void SoundManager::PlaySound_OneShot_Soft(const AudioClipPtr& clip)
{
    PlayOn(&SoundManager::pool_OneShot_Soft, clip);
}

void SoundManager::VolumeChange(std::string_view soundName, float volume)
{
    if (!Instance())
        return;
    // The slider is linear in decibels: 0.5 gives -10. At 0.05 it gives -19, which is below
    // quietestLevel and becomes full silence.
    const float scaled = Volume_MIN + (Volume_MAX - Volume_MIN) * volume;
    const float decibels = scaled < quietestLevel ? AudioOutput::silentLevel : scaled;
    Audio().SetGroupLevel(soundName, decibels);
    // Only the effect level is remembered, since it is the one that a pause overwrites.
    if (soundName == audioMixer_SE)
        Instance()->Volume = decibels;
}

void SoundManager::SetAudioMixer(AudioSource& source)
{
    if (Instance())
        source.group = audioMixer_SE;
}

void SoundManager::SceneLoadStart()
{
    if (!Instance())
        return;
    Log("SceneLoadStart");
    Audio().listenerVolume = 0.0f;
}

void SoundManager::OnEnabled()
{
    Scenes().sceneLoaded.Add(*this, &SoundManager::SceneLoaded);
}

void SoundManager::OnDisabled()
{
    Scenes().sceneLoaded.Remove(*this, &SoundManager::SceneLoaded);
    FollowTimeScale(1.0f); // The mixer outlives the scene, and the next service would not know of this pause.
}

void SoundManager::OnFrame()
{
    FollowTimeScale(Time().Scale());
}

void SoundManager::FollowTimeScale(float timeScale)
{
    // Acting only on a change keeps this from setting the group's level anew in every frame.
    if (timeScale == lastTimeScale)
        return;
    lastTimeScale = timeScale;
    // Only a full stop silences the effects; slow motion at 0.5 still gets the normal level.
    Audio().SetGroupLevel(audioMixer_SE, timeScale == 0.0f ? AudioOutput::silentLevel : Volume);
}

void SoundManager::SceneLoaded(const std::string& /*scene*/, LoadMode mode)
{
    Log("SceneLoaded");
    // An additive scene joins those already there, so it does not lift the mute; only a load that
    // replaces the scene does.
    if (mode == LoadMode::Additive) {
        Log("SceneLoaded Additive");
        return;
    }
    Log("SceneLoaded Single");
    Audio().listenerVolume = 1.0f;
}

} // namespace vorrel

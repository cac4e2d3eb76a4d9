#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_manager.h"
#include "game/audio/sound_index.h"
#include "game/core/singleton_behaviour.h"

namespace vorrel {

/// Plays every short sound of the game on two shared sources, sets the mixer's levels, and keeps effects silent while
/// the game is paused. Without one in the scene, with no clip or with an index outside the list, nothing happens.
/// A pitch, a spread or a position only says what the caller had in mind: the shared source decides how it sounds.
class SoundManager : public SingletonBehaviour<SoundManager> {
public:
    static constexpr float Volume_MIN = -20.0f; ///< Decibels at the low end of a settings slider.
    static constexpr float Volume_MAX = 0.0f;
    static constexpr std::string_view audioMixer_SE = "SE";

    Ref<AudioSource> pool_OneShot;
    Ref<AudioSource> pool_OneShot_Soft;

    static void PlaySound(SoundIndex index, float pitch = 1.0f, const Vec3& pos = {});
    static void PlaySound(const AudioClipPtr& clip, float pitch = 1.0f, const Vec3& pos = {});
    static void PlaySound_Soft(SoundIndex index, float pitch = 1.0f, const Vec3& pos = {});
    static void PlaySound_Soft(const AudioClipPtr& clip, float pitch = 1.0f, const Vec3& pos = {});
    static void PlaySound_PitchRandom(SoundIndex index, float randomPercent, const Vec3& pos = {});
    static void PlaySound_PitchRandom(const AudioClipPtr& clip, float randomPercent, const Vec3& pos = {});
    static void PlaySound_PitchRandom_Soft(SoundIndex index, float randomPercent, const Vec3& pos = {});
    static void PlaySound_PitchRandom_Soft(const AudioClipPtr& clip, float randomPercent, const Vec3& pos = {});
    static void PlaySound_OneShot(const AudioClipPtr& clip);
    static void PlaySound_OneShot_Soft(const AudioClipPtr& clip);

    /// Sets a mixer group from a slider's 0..1; below 0.1 it is silent.
    static void VolumeChange(std::string_view soundName, float volume);

    /// Puts another source under the effect level and the pause silence.
    static void SetAudioMixer(AudioSource& source);

    /// Mutes everything until the next scene has replaced this one.
    static void SceneLoadStart();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void FollowTimeScale(float timeScale);
    void SceneLoaded(const std::string& scene, LoadMode mode);

    float Volume = 1.0f; ///< The effect level to go back to after a pause, in decibels.
    float lastTimeScale = 1.0f;
};

} // namespace vorrel

#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "game/core/singleton_behaviour.h"

namespace vorrel {

class Tween;
enum class DisasterLevel;
struct BGM;

/// Decides which piece the scene's music source plays, and how loudly. That source sits on the same object.
/// The static operations do nothing in a scene that has no music service.
class BGMManager : public SingletonBehaviour<BGMManager> {
public:
    static constexpr float audioVolumeSilent = 0.03f;

    float fadeTime = 1.0f;   ///< Game seconds.
    Event<> BGMChanged;      ///< Just before a piece starts.
    AudioClipPtr BGM_Normal; ///< This scene's piece for level E: the era's, or the jukebox's.

    static const vorrel::BGM& BGM();

    /// The piece that is playing; null in silence.
    static AudioClipPtr Playing();

    static void InitBGM_Normal();

    /// From the beginning, unless it is playing already.
    static void PlayBGM(const AudioClipPtr& clip);

    /// Level S has no piece: the current one goes on.
    static void PlayBGM(DisasterLevel level);
    static void PlayBGM_WARP();
    static void PlayBGM_Title();
    static void PlayBGM_KOALA();
    static void PlayBGM_BossDog();
    static void PlayBGM_BossDeer();

    /// Ends a big enemy's piece and its bar: back to the level's music, or to level E's when no enemy is left.
    static void PlayBGM_KOALA_DIED();

    /// The piece that goes with the credits in the active scene, unless the music has been faded out.
    static void PlayBGM_Credits();

    static void PlayJuke();
    static void StopJuke();

    /// Pauses; ResumeBGM goes on from there.
    static void StopBGM();
    static void ResumeBGM();

    /// Ends the music with the death jingle.
    static void PlayInDead();

    /// Fades out, also while the game is paused.
    static void ChangeBGMVolume_Zero();

    /// Both fade, except that `BGM_Normal` and the boss pieces always play at the normal volume.
    void ChangeBGMVolume_Original();
    void ChangeBGMVolume_Silent();

private:
    /// Null without a service. The volume that the source has when it is first reached is its normal one.
    static AudioSource* BGMAudioSource();

    bool IsOriginalVolume() const;
    void ChangeBGMVolume(float volume);
    void EndFade();
    Tween& FadeTo(float volume, float seconds);

    Ref<AudioSource> _audioSource;
    float audioVolumeOriginal = 1.0f;
};

} // namespace vorrel

/*
 * Runs the scene's one music source. Named pieces and disaster levels both lead to PlayBGM with a
 * clip, which announces the change, swaps the clip, sets the volume and starts it. Level E plays
 * whatever BGM_Normal holds: InitBGM_Normal fills it from the era, and PlayJuke replaces it. Fades
 * are tweens on the source, and a new one first ends those still running.
 */
#include "game/audio/bgm_manager.h"

#include "game/audio/sound_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/player/combat/effect_data.h"
#include "game/ui/boss_hp_manager.h"
#include "game/world/disaster_level.h"
#include "game/world/enemy_manager.h"
#include "game/world/era_manager.h"
#include "game/world/thrill_manager.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr float fadeOutTime = 3.0f;

// Takes a member pointer rather than a clip, so the effect data is looked up only once a service
// is known to exist.
void PlayPiece(AudioClipPtr BGM::*piece)
{
    if (BGMManager::Instance())
        BGMManager::PlayBGM(BGMManager::BGM().*piece);
}

} // namespace

const BGM& BGMManager::BGM()
{
    return DataAssetRegistry::EffectData().BGM;
}

AudioClipPtr BGMManager::Playing()
{
    const AudioSource* source = BGMAudioSource();
    return source && source->IsPlaying() ? source->clip : nullptr;
}

void BGMManager::InitBGM_Normal()
{
    if (!Instance())
        return;
    // The deer boss's stage and space have no disaster levels of their own: their one piece plays throughout.
    switch (EraManager::CurrentEra()) {
    case EraType::Normal:
        Instance()->BGM_Normal = BGM().BGM_E;
        break;
    case EraType::Future:
        Instance()->BGM_Normal = BGM().BGM_Future;
        break;
    case EraType::BossDeer:
        Instance()->BGM_Normal = BGM().BGM_BossDeer;
        break;
    case EraType::Space:
        Instance()->BGM_Normal = BGM().BGM_Space;
        break;
    }
}

void BGMManager::PlayBGM(const AudioClipPtr& clip)
{
    AudioSource* source = BGMAudioSource();
    if (!source || (source->clip == clip && source->IsPlaying()))
        return;
    // Raised while the old clip is still on the source, so a handler can still ask Playing what is
    // about to end.
    Instance()->BGMChanged();
    source->clip = clip;
    // Has to follow the new clip, because IsOriginalVolume reads it from the source. It also
    // brings the volume back after a fade to zero.
    Instance()->ChangeBGMVolume_Original();
    source->Play();
}

void BGMManager::PlayBGM(DisasterLevel level)
{
    if (!Instance())
        return;
    switch (level) {
    case DisasterLevel::E:
        return PlayBGM(Instance()->BGM_Normal);
    case DisasterLevel::D:
        return PlayBGM(BGM().BGM_D);
    case DisasterLevel::C:
        return PlayBGM(BGM().BGM_C);
    case DisasterLevel::B:
        return PlayBGM(BGM().BGM_B);
    case DisasterLevel::A:
        return PlayBGM(BGM().BGM_A);
    case DisasterLevel::S:
        return;
    }
}

void BGMManager::PlayBGM_WARP()
{
    PlayPiece(&BGM::BGM_WARP);
}

void BGMManager::PlayBGM_Title()
{
    PlayPiece(&BGM::BGM_Title);
}

void BGMManager::PlayBGM_KOALA()
{
    PlayPiece(&BGM::BGM_KOALA);
}

void BGMManager::PlayBGM_KOALA_DIED()
{
    const AudioSource* source = BGMAudioSource();
    const EnemyManager* enemies = EnemyManager::Instance();
    // If another piece has taken over by now, both it and the health bar are left alone.
    if (!source || !enemies || source->clip != BGM().BGM_KOALA)
        return;
    BossHPManager::HideHealthBar();
    const ThrillManager* meter = ThrillManager::Instance();
    PlayBGM(meter && enemies->EnemyCount > 0 ? meter->CurrentDisasterLV : DisasterLevel::E);
}

void BGMManager::PlayBGM_BossDog()
{
    PlayPiece(&BGM::BGM_BossDog);
}

void BGMManager::PlayBGM_BossDeer()
{
    PlayPiece(&BGM::BGM_BossDeer);
}

void BGMManager::PlayBGM_Credits()
{
    const AudioSource* source = BGMAudioSource();
    // Zero is where ChangeBGMVolume_Zero ends. Partway through that fade the volume is still above
    // it, so the credits piece starts and the volume comes back up.
    if (!source || source->volume == 0.0f)
        return;
    const std::string& scene = Scenes().Active().Name();
    if (scene == "Hospital")
        PlayJuke();
    else if (scene == "Credits")
        PlayBGM_BossDeer();
    else if (scene == "City Future BossDeer 2")
        PlayBGM(BGM().BGM_Suspence);
}

void BGMManager::PlayJuke()
{
    // The juke piece stands in for level E's, so a later return to level E plays it again until
    // InitBGM_Normal runs.
    if (Instance())
        Instance()->BGM_Normal = BGM().BGM_Juke;
    PlayBGM(DisasterLevel::E);
}

void BGMManager::StopJuke()
{
    InitBGM_Normal();
    PlayBGM(DisasterLevel::E);
}

void BGMManager::StopBGM()
{
    if (AudioSource* source = BGMAudioSource())
        source->Pause();
}

void BGMManager::ResumeBGM()
{
    if (AudioSource* source = BGMAudioSource())
        source->UnPause();
}

void BGMManager::PlayInDead()
{
    if (AudioSource* source = BGMAudioSource()) {
        source->Stop();
        // With no clip left, a later PlayBGM_KOALA_DIED finds no koala piece to end and does not
        // start the music again.
        source->clip = nullptr;
        SoundManager::PlaySound(SoundIndex::PlayerDeath);
    }
}

void BGMManager::ChangeBGMVolume_Zero()
{
    if (BGMAudioSource())
        Instance()->FadeTo(0.0f, fadeOutTime).SetUnscaled();
}

void BGMManager::ChangeBGMVolume_Original()
{
    if (BGMAudioSource())
        ChangeBGMVolume(audioVolumeOriginal);
}

void BGMManager::ChangeBGMVolume_Silent()
{
    if (BGMAudioSource())
        ChangeBGMVolume(audioVolumeSilent);
}

AudioSource* BGMManager::BGMAudioSource()
{
    BGMManager* manager = Instance();
    if (!manager)
        return nullptr;
    if (!manager->_audioSource) {
        manager->_audioSource = manager->Object().Get<AudioSource>();
        // Must be read before the first fade, or a lowered volume would be taken for the normal
        // one.
        if (manager->_audioSource)
            manager->audioVolumeOriginal = manager->_audioSource->volume;
    }
    return manager->_audioSource.Get();
}

// Reads the source without a check, so callers must have got it from BGMAudioSource first.
bool BGMManager::IsOriginalVolume() const
{
    const AudioClipPtr& clip = _audioSource->clip;
    return clip == BGM_Normal || clip == BGM().BGM_KOALA || clip == BGM().BGM_BossDog || clip == BGM().BGM_BossDeer;
}

void BGMManager::ChangeBGMVolume(float volume)
{
    if (IsOriginalVolume()) {
        // A fade still running would overwrite the volume set next.
        EndFade();
        _audioSource->volume = audioVolumeOriginal;
    } else {
        FadeTo(volume, fadeTime);
    }
}

void BGMManager::EndFade()
{
    Tween::KillAllOf(*_audioSource);
}

Tween& BGMManager::FadeTo(float volume, float seconds)
{
    EndFade();
    // Starts from the present volume, so a fade that cuts off another makes no jump. The tween is
    // returned for the caller to adjust further.
    return tween::To(*_audioSource, _audioSource->volume, volume, seconds);
}

} // namespace vorrel

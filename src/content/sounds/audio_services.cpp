/*
 * Sets up two objects in the scene, one for sound effects and one for music, each with its
 * manager. AddSource makes the audio sources, and the effects object also carries the component
 * that holds all three of them.
 */
#include "content/sounds/audio_services.h"

#include "engine/scene/scene.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_manager.h"
#include "game/framework/sound_pause_components.h"

namespace vorrel {
namespace {

constexpr float softVolume = 0.4f;
constexpr float musicVolume = 0.5f;

AudioSource& AddSource(SceneObject& object, std::string_view group, float volume)
{
    auto& source = object.Add<AudioSource>();
    source.group = group;
    source.volume = volume;
    return source;
}

} // namespace

void AddAudioServices(Scene& scene)
{
    SceneObject& effects = scene.Add("SoundManager");
    auto& manager = effects.Add<SoundManager>();
    // Both effect sources play through the same mixer group and differ only in volume, 1.0 against
    // 0.4.
    manager.pool_OneShot = AddSource(effects, SoundManager::audioMixer_SE, 1.0f);
    manager.pool_OneShot_Soft = AddSource(effects, SoundManager::audioMixer_SE, softVolume);

    SceneObject& music = scene.Add("BGMManager");
    music.Add<BGMManager>();
    // The music source sits beside its manager on the same object, and nothing here hands it over
    // or gives it a clip.
    AudioSource& tune = AddSource(music, "BGM", musicVolume);
    tune.loops = true;

    // Held while an advertisement covers the game.
    effects.Add<com::pelidor::tolvane::SoundPauseComponents>().CAudiosources = {manager.pool_OneShot,
                                                                                manager.pool_OneShot_Soft, tune};
}

} // namespace vorrel

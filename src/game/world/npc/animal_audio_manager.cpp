/*
 * Lends out pooled sound sources, where an inactive holder object marks a source as free.
 * PlaySound reaches the manager through the instance set in OnCreated. Play then takes the first
 * free source or adds one, switches its holder on, and switches it off again once the clip's
 * length has passed.
 */
#include "game/world/npc/animal_audio_manager.h"

#include "engine/base/log.h"
#include "game/core/constant_scriptable.h"

namespace vorrel::Pastora {

void AudioManager::OnCreated()
{
    Log("audiomanager awake");
    instance = this;
    // Switched off at once, because an active holder counts as busy and would not be picked.
    for (int i = 0; i < objectPoolLength; ++i)
        AddSource().Object().SetActive(false);
}

AudioSource& AudioManager::AddSource()
{
    SceneObject& holder = Object().AddChild("Sound Effect");
    auto& source = holder.Add<AudioSource>();
    source.isSpatial = true;
    source.minDistance = soundDistance;
    source.group = ConstantScriptable::Sound_SE;
    pool.emplace_back(source);
    return source;
}

void AudioManager::PlaySound(const AudioClipPtr& clip, const Vec3& position)
{
    AudioManager* manager = Instance();
    if (!manager) {
        Log("動物のAudioManagerがない");
        return;
    }
    manager->Play(clip, position);
}

void AudioManager::Play(const AudioClipPtr& clip, const Vec3& position)
{
    if (muteSound)
        return;
    if (!clip) {
        LogError("Clip is null");
        return;
    }
    if (logSounds)
        Log("Playing Audio: {}", clip->Name());
    const auto free = std::ranges::find_if(
        pool, [](const Ref<AudioSource>& source) { return source && !source->Object().IsActiveSelf(); });
    // An added source stays in the pool: 25 overlapping sounds on a pool of 20 leave it at 25.
    AudioSource& source = free != pool.end() ? **free : AddSource();
    SceneObject& holder = source.Object();
    source.clip = clip;
    holder.SetPosition(position);
    holder.SetActive(true);
    source.Play();
    // Holds a Ref, since the holder may be gone before the clip ends.
    After(Seconds{clip->Length()}, [holderRef = Ref<SceneObject>(holder)] {
        if (holderRef)
            holderRef->SetActive(false);
    });
}

} // namespace vorrel::Pastora

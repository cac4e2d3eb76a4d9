#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace vorrel::Pastora {

/// Plays the animals' sounds where they happen, on a pool of sources in the world that grows when all are busy.
class AudioManager : public Component {
public:
    bool muteSound = false;
    int objectPoolLength = 20;
    float soundDistance = 7.0f; ///< Metres within which a sound is heard at full volume.
    bool logSounds = false;

    static AudioManager* Instance() { return instance.Get(); }

    static void PlaySound(const AudioClipPtr& clip, const Vec3& position);

    const std::vector<Ref<AudioSource>>& Pool() const { return pool; }

protected:
    void OnCreated() override;

private:
    AudioSource& AddSource();
    void Play(const AudioClipPtr& clip, const Vec3& position);

    static inline Ref<AudioManager> instance;
    std::vector<Ref<AudioSource>> pool;
};

} // namespace vorrel::Pastora

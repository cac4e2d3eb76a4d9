#pragma once

#include "engine/scene/template.h"
#include "game/core/singleton_behaviour.h"

#include <map>

namespace vorrel {

enum class EmotionType { Trouble, Cry, Love, Question, Shock, Dead, Food };

/// The icon that stands for each feeling.
struct EmotionEffectConfig {
    std::map<EmotionType, Template> EmotionDict;
};

/// Pops a feeling up above a character's head for a moment, one at a time on each head unless forced.
class EmotionManager : public SceneSingleton<EmotionManager, UpdateFromEx, false> {
public:
    static constexpr float lifetime = 2.0f; ///< Game seconds.
    static constexpr float heightAboveHead = 1.0f;

    EmotionEffectConfig config;

    /// Nothing happens without a manager or without an icon for the feeling.
    static void PlayEmotion(EmotionType type, SceneObject& head, bool forcePlay);

    /// Heads that show a feeling now; one shows twice while two forced ones overlap.
    const std::vector<Ref<SceneObject>>& Current() const { return current; }

private:
    void Play(EmotionType type, SceneObject& head, bool forcePlay);

    std::vector<Ref<SceneObject>> current;
};

} // namespace vorrel

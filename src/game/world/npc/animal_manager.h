#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/world/npc/character_config.h"

namespace vorrel::Pastora {

/// Brings the scene's scheduled characters in one by one, in a fresh order each time, a few seconds apart, and keeps
/// the animals' own fast clock.
class AnimalManager : public SceneSingleton<AnimalManager, Component, false> {
public:
    static constexpr int shortestGap = 5; ///< Whole game seconds between two arrivals.
    static constexpr int longestGap = 9;

    float time = 0.0f;           ///< Game seconds on the animals' clock; never wraps.
    float timeScale = 60.0f;     ///< Its seconds for each second of game time.
    Ref<CharacterConfig> config; ///< Found on the object.

    /// Every animal drops dead.
    void Nuke();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine Spawn();
};

} // namespace vorrel::Pastora

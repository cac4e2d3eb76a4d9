#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/world/disaster_level.h"
#include "game/world/enemies/enemy_type.h"
#include "game/world/era_manager.h"

#include <map>

namespace vorrel {

/// It names no era: one override holds for that level's wave in all of them.
struct DisasterEnemyStruct {
    DisasterLevel disasterLevel = DisasterLevel::E;
    EnemyType enemyType = EnemyType::Other;

    auto operator<=>(const DisasterEnemyStruct&) const = default;
};

/// The player's own numbers for the waves, saved at every change, and the HUD's panel in which they are typed.
class EnemyEditorManager : public SingletonBehaviour<EnemyEditorManager> {
public:
    using Overrides = std::map<DisasterEnemyStruct, int>;

    const Overrides& EnemyCountDictionary();
    void SetEnemyCountDictionary(Overrides overrides);

    /// The player's number, or else the designer's `count`.
    virtual int Count(int count, DisasterLevel level, EnemyType type);
    void ValueChanged(DisasterLevel level, EnemyType type, int count);

    /// Forgets all the player's numbers.
    void Reset();

    /// The game is paused while the panel is open.
    static bool IsOpen();
    void PanelOpen();
    void PanelClose();

private:
    std::optional<Overrides> _EnemyCountDictionary;
};

/// An editor whose numbers hold in the present only.
class EnemyEditorManagerFuture : public EnemyEditorManager {
public:
    int Count(int count, DisasterLevel level, EnemyType type) override
    {
        return EraManager::CurrentEra() == EraType::Normal ? EnemyEditorManager::Count(count, level, type) : count;
    }
};

} // namespace vorrel

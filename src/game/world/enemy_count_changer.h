#pragma once

#include "engine/scene/scene_object.h"
#include "game/world/disaster_level.h"
#include "game/world/enemies/enemy_type.h"

namespace vorrel {

/// One row of the enemy editor. It works the NumberField on its object.
class EnemyCountChanger : public Component {
public:
    DisasterLevel disasterLevel = DisasterLevel::E;
    EnemyType enemyType = EnemyType::Other;

    /// Shows how many the wave would send now.
    void Setup();

    /// Takes what was typed: at most the kind's cap, and 0 for anything that is not a number.
    void ValueChanged(const std::string& s);

    /// For players without a keyboard.
    void Step(int change);

    /// The most of a kind that a wave may send.
    static int CapOf(EnemyType type);

protected:
    void OnEnabled() override { Setup(); }

private:
    int CurrentCount() const;
    void Store(int count);
};

} // namespace vorrel

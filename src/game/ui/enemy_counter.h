#pragma once

#include "engine/ui/text.h"
#include "game/world/enemy_manager.h"

namespace vorrel {

/// Writes the number of living enemies into the text that its object must have.
class EnemyCounter : public UpdateFromEx {
public:
    void UpdateMe() override
    {
        if (const EnemyManager* enemies = EnemyManager::Instance())
            text->text = fmt::format("ENEMY:{}", enemies->EnemyCount);
    }

protected:
    void OnCreated() override { text = Object().Get<Text>(); }

private:
    Ref<Text> text;
};

} // namespace vorrel

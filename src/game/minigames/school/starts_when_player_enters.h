#pragma once

#include "engine/base/event.h"
#include "engine/physics/collider.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

/// Turns its objects on the first time the player comes into its trigger volume: the school's games keep their time
/// from their start, so they wait for someone to watch.
class StartsWhenPlayerEnters : public Component {
public:
    std::vector<Ref<SceneObject>> starts;
    Event<> onStart;

protected:
    void OnTriggerEnter(Collider& other) override
    {
        const VorrelManager* player = VorrelManager::Instance();
        if (hasStarted || !player || !other.Object().IsWithin(player->Object()))
            return;
        hasStarted = true;
        for (const Ref<SceneObject>& object : starts)
            if (object)
                object->SetActive(true);
        onStart();
    }

private:
    bool hasStarted = false;
};

} // namespace vorrel

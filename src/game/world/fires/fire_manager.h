#pragma once

#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {

class Fire;
class FireBuilding;
class FireFighter;

/// Starts fire accidents in the city's buildings, makes every new fire and sends the fire fighter to the oldest one
/// that burns. The last one created is the instance.
class FireManager : public UpdateFromEx {
public:
    Template firePrefab;
    Ref<FireFighter> fireFighter;
    std::vector<Ref<FireBuilding>> fireBuildings;

    static FireManager* Instance() { return instance.Get(); }

    /// Oldest first. A fire that goes, put out or burnt down, leaves it.
    static std::vector<Ref<Fire>>& Fires() { return fires; }
    static void Forget(const Fire& fire);

    /// A new fire of the instance's template, unturned; on the target when there is one, and the target's own fire
    /// when it is flammable. Null without an instance.
    static Fire* PopFire(const Vec3& position, SceneObject* target);

    /// One building, picked at random, catches fire.
    void StartFireAccident();

    void Check();
    void UpdateMe() override { Check(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline Ref<FireManager> instance;
    static inline std::vector<Ref<Fire>> fires;
};

} // namespace vorrel

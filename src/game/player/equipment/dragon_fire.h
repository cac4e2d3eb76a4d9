#pragma once

#include "engine/particles/particle_system.h"

namespace vorrel {

/// A cow that dragon fire roasts: the cow goes and beef is left where it stood.
class BeBeef : public Component {
public:
    Ref<SceneObject> cow, beef;

    void LetsBeBeef();
};

/// On a dragon's fire: its particles roast cows tagged "Beef" and destroy whatever destructible they touch.
class DragonFire : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Burn(const RaycastHit& hit);
};

} // namespace vorrel

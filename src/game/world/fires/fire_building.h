#pragma once

#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {

class FireVictim;

/// A building that can catch fire, with the people who are trapped in it when it does. They stay hidden until then.
class FireBuilding : public UpdateFromEx {
public:
    std::vector<Ref<FireVictim>> victims;
    Ref<SceneObject> firePosition; ///< Where the fire breaks out.

    void StartFire();

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel

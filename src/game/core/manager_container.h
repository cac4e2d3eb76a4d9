#pragma once

#include "game/core/singleton_behaviour.h"

namespace vorrel {

/// The one object that lives from start-up to the end, with whatever managers its template carries.
class ManagerContainer : public SingletonBehaviour<ManagerContainer> {
protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

class SpawnManagerContainer {
public:
    static constexpr const char* templatePath = "Prefabs/ManagerContainer (DontDestroy)";

    /// The start-up hook that makes the container.
    static void Init();
};

} // namespace vorrel

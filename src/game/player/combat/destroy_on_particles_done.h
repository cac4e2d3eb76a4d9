#pragma once

#include "engine/particles/particle_system.h"

namespace vorrel {

/// Hands a pooled effect back once its last particle has died. The pool then strips this component.
class DestroyOnParticlesDone : public Component {
public:
    std::string prefab; ///< The name of the pool.
    std::vector<Ref<ParticleSystem>> systems;

    /// Also ends all looping, or the effect would never be done.
    void Initialize(std::string aPrefab);

protected:
    void OnFrame() override;
};

} // namespace vorrel

#pragma once

#include "game/mechanisms/walking/ordered_tick.h"

#include <vector>

namespace vorrel::strida {

/// A part that a mixer blends, with its local pose in the first state.
struct BeanPosition {
    Ref<SceneObject> transform;
    Vec3 storedPosition;
    Quat storedRotation;
};

class ProceduralMixHelper;

/// Blends every part with a rigid body below its object between the pose it had early in the walking pass (state 1,
/// such as a ragdoll's or an animation's) and the pose the walking parts gave it (state 2).
class StridaMix : public OrderedComponent {
public:
    StridaMix();

    float progress = 1;                ///< 0 shows state 1, 1 state 2.
    int state1Order = -100500;         ///< Where in the pass state 1 is taken.
    bool restore1StateInUpdate = true; ///< Put state 1 back in every frame, for parts that nothing else writes.
    bool skipSelf = true;
    std::vector<BeanPosition> bodyParts;
    Vec3 displaceState1; ///< Added to the first part's state-1 position.

    void tick(float dt) override;
    void UpdateMe() override;
    /// Takes the parts' present local poses as state 1.
    void storeState1();

private:
    void collectParts();

    bool collected = false;
};

/// Takes state 1 for its mixer, early in the walking pass.
class ProceduralMixHelper : public OrderedComponent {
public:
    Ref<StridaMix> mixer;

    void tick(float dt) override;
};

} // namespace vorrel::strida

#pragma once

#include "game/mechanisms/walking/ordered_tick.h"
#include "game/mechanisms/walking/stepper5.h"

namespace vorrel {
class Rigidbody;
}

namespace vorrel::strida {

/// Puts a walking engine on a physical body: collects the legs from the children, copies the body's state in, pushes
/// the body by the engine's results and places the hip. A controller writes `targetPos` and `targetRot`.
class StridaStepper5 : public OrderedComponent {
public:
    StridaStepper5();

    Ref<SceneObject> body; ///< The physical body; the own object when empty.
    Ref<Rigidbody> bodyRigid;
    Ref<SceneObject> hip; ///< Optional.
    Stepper5 engine;
    Vec3 rootLocalPos; ///< The own object in body space.
    Quat bodyDeltaR;
    Vec3 hipDeltaPos;
    Quat hipDeltaRot;
    bool needsReset = true;
    bool needsUpdate = true;
    Vec3 targetPos;
    Quat targetRot;
    int lastLegsCount = -1;
    bool updateWasCalled = false;
    static inline bool showInstrumentalInfo = false;

    void tick(float dt) override;
    void fixedTick(float dt) override;
    /// Rebuilds the leg lists from the enabled legs among the children.
    void updateData();
    /// Puts every imaginary point and foot back under the body, which stands where it is.
    void reset();
    void checkNeeds();
    int calcActualLegsCount() const;
    /// Captures the own object's and the hip's offsets from where they stand now.
    void updateDeltas();
    void OnValidate() override;

protected:
    void OnEnabled() override;

private:
    SceneObject& BodyObject() const;
};

} // namespace vorrel::strida

#pragma once

#include "engine/physics/collider.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

class Puppet;

/// A flying saucer's tractor beam: it swells out and back, 5 s each way, and pulls up whatever grabbable thing stands
/// in it, limp, until it falls out of it.
class UFOBeam : public UpdateFromEx {
public:
    Ref<SceneObject> gravitationPoint;
    Vec3 beamPos; ///< Its local position and scale at full stretch.
    Vec3 beamScale{1.0f};
    Vec3 initPos; ///< And as it began.
    Vec3 initScale{1.0f};
    float pull = 300.0f;      ///< m/s² towards the gravitation point.
    float stretchTime = 5.0f; ///< Seconds each way.

    void Beam();

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Pulse();
    static bool IsGrabbable(const Collider& other);

    /// Only those that it made limp come back to life when they leave: a dead body stays dead.
    std::vector<Ref<Puppet>> madeLimp;
};

/// The saucer: its body spins and its beam pulses from the start.
class UFO : public UpdateFromEx {
public:
    Ref<UFOBeam> beam;
    Ref<SceneObject> body;
    float spin = 30.0f; ///< Degrees a second about the body's own z.

    void UpdateMe() override;

protected:
    void OnFirstFrame() override
    {
        if (beam)
            beam->Beam();
    }
};

} // namespace vorrel

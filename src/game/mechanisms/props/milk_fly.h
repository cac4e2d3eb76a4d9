#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {

class Puppet;

/// The jet cow: every 8 to 16 s milk jets from its teats and carries it up for 15 s.
///
/// With `moveByPhysics` the jets push its limp body, harder the lower it is and down again above 5 m, so that it
/// bobs in the air; 2 s after they stop it comes back to life. Otherwise its animator flies it ("isFlying").
class MilkFly : public UpdateFromEx {
public:
    /// A teat: the jet pushes the cow from `top` towards `angle`.
    struct Chikubi {
        Ref<SceneObject> top;
        Ref<SceneObject> angle;
    };

    static constexpr float hoverHeight = 5.0f; ///< Metres: the jets push up below it and down above it.
    static constexpr float takeOff = 0.3f;     ///< Seconds from the first milk to the push.
    static constexpr float recovery = 2.0f;    ///< Seconds from the last milk to getting up.

    bool moveByPhysics = false;
    Ref<Animator> animator; ///< Found on its object when it starts, when unset.
    Ref<Puppet> puppet;
    Ref<Rigidbody> body;
    std::vector<Chikubi> chikubis;
    std::vector<float> forces;                  ///< One for each teat: m/s² for each metre below the hover height.
    std::vector<Ref<ParticleSystem>> particles; ///< One for each teat.
    float milkIntervalMin = 8.0f;               ///< Seconds between jets.
    float milkIntervalMax = 16.0f;
    float pushMilkTime = 15.0f; ///< Seconds of a jet.
    float counter = 0.0f;       ///< Seconds to the next jet.
    bool pushMilk = false;      ///< The jets are pushing.

    /// Jets at once, as if the interval had run out.
    void StartJet();

protected:
    void OnFirstFrame() override;
    void OnStep() override;

private:
    Routine Jet();
    void DrawInterval();

    bool hasStarted = false;
};

} // namespace vorrel

#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {

/// Throws whatever lands on it back up along its own up: deer, ragdolls, crates.
///
/// A body that stands on legs, as the deer does, never touches the mat with its own collider: the legs hold it over
/// it. So the trampoline also feels for such bodies just over its mat, and throws each one that arrives there.
class Trampoline : public UpdateFromEx {
public:
    float force = 100.0f;                   ///< Newtons per kilogram of what lands, for one step.
    LayerMask standers = Layer::PlayerBody; ///< The bodies that stand on legs.
    float legReach = 0.6f;                  ///< Metres over the mat in which a stander counts as on it.

protected:
    void OnCollisionEnter(const Collision& collision) override;
    void OnStep() override;

private:
    void Bounce(Rigidbody& body);

    struct Bounced {
        Ref<Rigidbody> body;
        float at = 0.0f;
    };

    std::vector<Ref<Rigidbody>> standing; ///< Standers over the mat in the last step.
    std::vector<Bounced> bounced;         ///< Lately, so that a touch and an arrival throw a body only once.
};

} // namespace vorrel

#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// A ball that counts down on its text and then blows the listed bodies away, each ragdoll limp, the farther the
/// harder, and is gone. Every bump gives it a hop along its own up.
class BombBall : public UpdateFromEx {
public:
    Template explosion;
    std::vector<Ref<Rigidbody>> bombPoint; ///< One body of each ragdoll to blow away.
    Ref<Text> timerText;
    Ref<Rigidbody> rb;
    float upForce = 0.0f;
    float timer = 15.0f;        ///< Seconds left.
    float bombForce = 10000.0f; ///< Newtons per metre from the ball.
    bool bomed = false;

protected:
    void OnFirstFrame() override;
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Explode();
};

} // namespace vorrel

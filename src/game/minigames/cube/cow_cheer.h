#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

#include <cmath>

namespace vorrel {

/// Makes a cow hop for joy while its animator's "Completed" is set.
class CowCheer : public Component {
public:
    Ref<Animator> animator;
    float height = 0.4f; ///< Metres of a hop.
    float hopsPerSecond = 2.0f;

protected:
    void OnCreated() override { rest = Object().LocalPosition(); }

    void OnFrame() override
    {
        const bool cheers = animator && animator->GetBool("Completed");
        const float hop = cheers ? height * std::abs(std::sin(Time().Now() * hopsPerSecond * 3.14159265f)) : 0.0f;
        Object().SetLocalPosition(rest + Vec3(0, hop, 0));
    }

private:
    Vec3 rest;
};

} // namespace vorrel

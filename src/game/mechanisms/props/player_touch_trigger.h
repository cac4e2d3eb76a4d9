#pragma once

#include "engine/animation/animator.h"

#include <string>

namespace vorrel {

/// Sets a trigger of an animator when the player comes into this object's trigger volume: a dummy that falls over
/// when the deer walks into it.
class PlayerTouchTrigger : public Component {
public:
    Ref<Animator> animator;
    std::string trigger;
    std::string readyState; ///< Only while the animator plays this state, when set: a touch mid-fall is no new fall.

protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vorrel

#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

class BehaviourGraph;

/// Aims a koala's beam at the player through an aim point that trails after it, so that a deer on the move stays
/// a step ahead of the beam. Needs a BeamParam on its own object: the look of each beam it fires.
class KoalaBeam : public UpdateFromEx {
public:
    Ref<SceneObject> target; ///< The player's hit box, taken at the first tick.
    float speed = 1.0f;      ///< How much of the way to the target the aim point goes in a second.
    Template Shot2;          ///< The beam.
    Template Wave;           ///< Its flash.
    Ref<SceneObject> NowShot;
    Ref<SceneObject> targetObj; ///< The aim point; made when not set.
    bool isLookDeer = true;

    void BeamStart();
    /// Lets the running beam die away, hurting no more; nothing without one.
    void BeamFinish();

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    bool hasMadeAim = false; ///< The aim point is its own, and goes with it.
};

/// Lets a koala's animation events switch its graph between firing and waiting: "LaserStart" jumps it from "Aim" to
/// its state of that name, "LaserFinish" from there to "Idle".
class YouKoala : public Component {
public:
    Ref<BehaviourGraph> fsm;
    Ref<Animator> animator; ///< Whose clip events it answers.

    void LaserStart();
    void LaserFinish();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnClipEvent(const AnimationEvent& event);
};

} // namespace vorrel

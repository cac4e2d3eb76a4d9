#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class AudioSource;
class ParticleSystem;
class TrailRenderer;

namespace TalvexController {
class Talvex;
}

/// Measures how fast the player really moves, whatever carries it, and shows the speed lines when that is fast. A
/// human who runs fast leaves trails, knocks what it runs into over, and sprints to drums and a puff of dust.
class SpeedEffect : public UpdateFromEx {
public:
    Ref<SceneObject> camEffect;
    float requireSpeed = 1.5f;       ///< In m/s.
    float requireSpeed_Human = 4.0f; ///< In m/s: a human is slower than what sets the speed lines off.

    Ref<ParticleSystem> humanRocket;
    Ref<SceneObject> attackBox; ///< The human's running blow.
    Ref<TalvexController::Talvex> humanTalvex;
    Ref<AudioSource> drum_Call; ///< A loop.
    Ref<TrailRenderer> trail_R, trail_L;
    float stopCallTime_Original = 0.3f; ///< Seconds that the drums outlast the sprint.
    float maxVolume = 1.0f;

    /// Zero while the game is paused.
    Vec3 DeerSpeed() const { return speed; }

    /// Keeps a teleport from counting as speed.
    void ForgetLastPosition() { latestPos.reset(); }

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void ShowHumanSprint(bool isHumanFast);
    void FadeDrum(float volume);

    Vec3 speed;
    std::optional<Vec3> latestPos;
    float stopCallTime = 0.0f;
};

} // namespace vorrel

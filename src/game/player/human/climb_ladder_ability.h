#pragma once

#include "engine/physics/queries.h"
#include "game/player/human/third_person_ability.h"

namespace vorrel {
class LookAtIk;
}

namespace vorrel::TalvexController::ClimbingSystem {

/// Climbing ladders: objects on the ladder layers whose +Z points into the ladder. Press Jump facing one, or touch one
/// in the air; the stick climbs; at the top it climbs off; Fire3 lets go.
class ClimbLadderAbility : public ThirdPersonAbility {
public:
    std::string m_LadderClimbUp = "Climb.Brace Climb Up";
    std::string m_LadderJumpUp = "Climb.Hop Up";
    float m_OffsetFromLadder = 0.35f; ///< Metres from the ladder's face.
    float m_MaxDistanceToCast = 1.0f;
    LayerMask m_LadderMask = LayerMask(1u << 1); ///< Set the human's in its template.
    float transitionTimeToPosition = 0.05f;      ///< Seconds of the snap onto the ladder.
    Vec3 m_MultiplierOnJump{2.0f};
    std::string m_EnterLadderInput = "Jump";
    std::string m_DropLadderInput = "Fire3";
    bool bDropped = false; ///< Let go in the air: no ladder until the feet are on the ground.
    Ref<LookAtIk> lookAt;  ///< Turns the head to where the stick points while the climb stands still.

    /// Named by the design; nothing in the game calls it yet.
    LayerMask LadderMask() const { return m_LadderMask; }

    ClimbLadderAbility();

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    bool TryExitAbility() override;
    void OnExitAbility() override;
    void UpdateMe() override;

private:
    enum class Probe { Both, NoneBelow, NoneAbove, Neither };

    Probe FoundLadder(RaycastHit& hitFromBottom) const;
    bool FreeAbove() const;
    Routine SnapToLadder(Ref<SceneObject> ladder);
    void ManageLadder(const RaycastHit& hit);

    bool holdsRoutineFlag = false;
};

} // namespace vorrel::TalvexController::ClimbingSystem

#pragma once

#include "game/player/human/third_person_abstract_climbing.h"

namespace vorrel::TalvexController::ClimbingSystem {

class ClimbIK;

/// Hanging from a ledge caught in the air: braced with the feet on the wall, or free. It shimmies, turns round inner
/// corners, follows a moving ledge, and leaves by dropping, climbing up, hopping up, or jumping sideways or back.
class ClimbingAbility : public ThirdPersonAbstractClimbing {
public:
    enum class ClimbType { Braced, Hang };

    std::string m_BraceFromTopStateName = "Climb.Brace From Top";
    std::string m_BeginHangStateName = "Climb.Begin Hang";
    std::string m_BracedHangStateName = "Climb.Braced";
    std::string m_HangStateName = "Climb.Hanging";
    std::string m_DropBracedStateName = "Climb.Drop from braced";
    std::string m_DropHangStateName = "Climb.Drop from Hang";
    std::string m_BracedClimbUpStateName = "Climb.Brace Climb Up";
    std::string m_HangClimbUpStateName = "Climb.Hang Climb Up";
    std::string m_HopUpStateName = "Climb.Hop Up";
    std::string m_JumpBackStateName = "Climb.Brace Jump Back";
    std::string m_BracedLookStateName = "Climb.LookToJump";
    std::string m_HangToBracedStateName = "Climb.Hang to Braced";
    std::string m_BracedToHangStateName = "Climb.Braced to Hang";
    std::string m_BracedTurnLeftStateName = "Climb.Braced Turn Left";
    std::string m_BracedTurnRightStateName = "Climb.Braced Turn Right";
    std::string m_HangTurnLeftStateName = "Climb.Hang Turn Left";
    std::string m_HangTurnRightStateName = "Climb.Hang Turn Right";

    std::string m_DropInput = "Fire3";
    std::string m_JumpInput = "Jump";
    Vec3 m_HopUpMotionMultiplier{1.0f, 1.75f, 1.0f};
    Vec3 m_SideJumpMultiplier{2.0f};
    Vec3 m_BackJumpMultiplier{2.0f, 3.0f, 2.0f};
    float m_SideCapsuleRadius = 0.1f;
    float m_SideCapsuleHeight = 0.75f;
    float m_SideMaxDistanceToCast = 1.0f;
    float m_SideDistanceFromCharacter = 0.7f;
    float m_CharacterOffsetOnSide = 0.5f; ///< Room kept from a ledge's end.
    float m_TimeToTurnLedge = 2.2f;       ///< Seconds round an outer corner while braced; twice that while hanging.
    bool bWallOnFoot = false;             ///< Braced: the wall is under both feet.

    ClimbingAbility();

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    void OnExitAbility() override;
    std::string GetEnterState() override;

protected:
    void OnCreated() override;

private:
    bool IsBraced() const { return bWallOnFoot; }
    void WallOnFeet();
    void InputControl();
    void MarkExitMove(const std::string& state, const Vec3& multiplier);
    bool CanClimbSide(float h, bool canTurn);
    Routine FixCharacterPosition(Vec3 target);
    Routine TurnCharacterOnLedge(float direction, RaycastHit otherFace, float timeToFinish);
    void CheckToTurn();
    void FollowLedge();
    Routine InternalTurn(float angleDelta, std::string state);
    Routine ChangeClimbType(ClimbType type);
    bool IsPlaying(const std::string& state) const;

    Ref<ClimbIK> m_ClimbIK;
    std::string startState;
    bool isExitMove = false;
    bool m_SideAdjustment = false; ///< An outer-corner turn runs.
    float m_MoveMultiplier = 1.0f;
    float m_MultiplierLastTime = 0.0f;
    Vec3 m_LedgeLastPosition;
    Ref<SceneObject> m_LastLedgeTransform;
    float m_LastTime = 0.0f;
};

} // namespace vorrel::TalvexController::ClimbingSystem

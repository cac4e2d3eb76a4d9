#pragma once

#include "engine/physics/queries.h"
#include "game/player/human/third_person_ability.h"

namespace vorrel::TalvexController::ClimbingSystem {

/// What a cast found: the point, its normal and what it hit.
struct HitRecord {
    Vec3 point;
    Vec3 normal;
    Ref<Collider> collider;

    explicit operator bool() const { return collider.Get() != nullptr; }
    SceneObject* Owner() const;
};

/// The base of the abilities that climb onto an edge: it finds a ledge ahead of the body, tells whether there is room
/// above it, and glides the body to its hanging place in front of it. The feet are the body's origin.
class ThirdPersonAbstractClimbing : public ThirdPersonAbility {
public:
    LayerMask m_ClimbableMask = Layer::Ledge;
    float m_CastCapsuleRadius = 0.3f;
    int m_Iterations = 10;                     ///< Probes along a search line.
    float m_VerticalLinecastStartPoint = 2.0f; ///< Top of the search band above the feet, metres.
    float m_VerticalLinecastEndPoint = 1.5f;   ///< Bottom of the search band.
    bool m_UpdateCastByVerticalSpeed = false;  ///< Lowers the band's bottom while falling.
    float m_MaxDistanceToFindLedge = 1.0f;     ///< Metres ahead.
    float m_VerticalDeltaFromLedge = 1.0f;     ///< The body hangs this far below the top.
    float m_ForwardDeltaFromLedge = 0.3f;      ///< And this far out from the face.
    float m_PositioningSmoothnessTime = 0.1f;  ///< Seconds of the glide.
    LayerMask m_LadderMask = Layer::Ladder;    ///< Never a ledge.

    /// Named by the design; nothing in the game calls it yet.
    LayerMask ClimbingMask() const { return m_ClimbableMask; }
    /// Named by the design; nothing in the game calls it yet.
    SceneObject* CurrentLedgeTransform() const { return m_CurrentLedgeTransform.Get(); }

    void OnEnterAbility() override;
    void OnExitAbility() override;

protected:
    void OnCreated() override;

    /// Only in the human form: the hidden body follows the deer and must never start a climb.
    static bool MayClimb();

    bool HasFoundLedge(HitRecord& capsuleHit, bool m_IsAlreadyClimbing);
    bool CastLedgeFromTop(const HitRecord& wall, HitRecord& top) const;

    bool FreeAboveLedge() const;
    void SetCharacterPositionOnLedge();
    virtual Routine UpdateCharacterPos();

    /// Ends the glide or any other routine of this ability, and frees the engine's flag if this one held it.
    void StopRoutines();

    Vec3 HangingPosition() const;
    Quat HangingRotation() const;
    SceneObject& Reference();

    HitRecord frontHit;
    HitRecord topHit;
    Ref<SceneObject> m_CurrentLedgeTransform;
    bool holdsRoutineFlag = false;

private:
    bool CentreOnLedge(HitRecord& hit);

    Ref<SceneObject> hitReference;
    RoutineHandle glide;
};

} // namespace vorrel::TalvexController::ClimbingSystem

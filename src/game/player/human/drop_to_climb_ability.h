#pragma once

#include "game/player/human/third_person_ability.h"

namespace vorrel::TalvexController::ClimbingSystem {

/// Lowers the body over the edge of a walkway onto the ledge that the walkway's face makes, to hang from it.
class DropToClimbAbility : public ThirdPersonAbility {
public:
    LayerMask m_DroppableLayer = Layer::Ledge;
    float m_DistanceToCast = 0.3f;
    float m_MaxHeightBellow = 0.1f;
    float m_OffseFromLedge = 0.2f;
    bool m_AutomaticDrop = true; ///< Walking over the edge is enough; otherwise the drop button must be held.
    std::string inputKeyToDrop = "Fire3";
    float m_LeastDrop = 1.9f; ///< Metres of free fall below the edge, or it is only a step down.

    /// Named by the design; nothing in the game calls it yet.
    LayerMask DroppableLayer() const { return m_DroppableLayer; }
    /// Named by the design; nothing in the game calls it yet.
    bool AutomaticDrop() const { return m_AutomaticDrop; }

    DropToClimbAbility();

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    void OnExitAbility() override;

private:
    bool FoundEdge();
    Routine MoveToEdge();

    Vec3 m_PositionFromLedge;
    Quat m_RotationOnLedge; ///< The turn about the vertical that put the body's back to the drop.
    bool holdsRoutineFlag = false;
};

} // namespace vorrel::TalvexController::ClimbingSystem

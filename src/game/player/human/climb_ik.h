#pragma once

#include "engine/scene/layer.h"
#include "kits/ik/adjusted_bone.h"

namespace vorrel::TalvexController::ClimbingSystem {

/// Puts the hands on the held edge and the feet against the wall while the human hangs from a ledge. The climb
/// prepares the targets at every physics step; without them the hands ease back to their animation.
class ClimbIK : public Component {
public:
    struct Limb {
        AdjustedBone upper, lower, end;
    };

    std::vector<Limb> hands; ///< Left, then right.
    std::vector<Limb> feet;  ///< Left, then right.
    float m_DistanceToCast = 1.0f;
    float m_HandHorOffset = 0.05f;   ///< The hand is this far back from the face, metres.
    float m_HandVertOffset = -0.11f; ///< And this far from the top: the palm lies on it.
    float m_HandIKSmooth = 0.1f;     ///< The share of the way to a full grip taken each frame.
    float m_FootWallOffset = 0.2f;
    LayerMask m_FeetLayers = LayerMask((1u << 0) | (1u << 16) | (1u << 29));

    bool OnHang() const { return onHang; }
    void OnHang(bool hangs) { onHang = hangs; }

    /// The targets for the next pass, from the top of the held ledge.
    void RunIK(const Vec3& topPoint, LayerMask climbingMask);

    /// Where each hand was put in the last pass, or nothing; for looking at the grip.
    const std::vector<std::optional<Vec3>>& HandTargets() const { return handTargets; }
    float HandWeight() const { return handWeight; }

protected:
    void OnSolveIk() override;

private:
    std::optional<Vec3> FindGrip(const Vec3& reference, LayerMask layers) const;
    std::optional<Vec3> FindFootHold(const Vec3& reference) const;

    std::vector<std::optional<Vec3>> handTargets;
    std::vector<std::optional<Vec3>> footTargets;
    float handWeight = 0.0f;
    float lastRunTime = -1.0f;
    bool onHang = false;
};

} // namespace vorrel::TalvexController::ClimbingSystem

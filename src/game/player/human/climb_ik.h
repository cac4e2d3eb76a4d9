#pragma once

#include "engine/scene/layer.h"
#include "kits/ik/adjusted_bone.h"

namespace vorrel::TalvexController::ClimbingSystem {

/// Puts the hands on the held edge and the feet against the wall while the human hangs from a ledge, and swings the
/// hips out while it hangs free. The climb prepares the targets at every physics step; without them the hands ease
/// back to their animation.
class ClimbIK : public Component {
public:
    struct Limb {
        AdjustedBone upper, lower, end;
    };

    std::vector<Limb> hands; ///< Left, then right.
    std::vector<Limb> feet;  ///< Left, then right.
    Ref<SceneObject> hips;
    bool m_RunHandIK = true, m_RunFootIK = true, m_RunBodyIK = true;
    float m_DistanceToCast = 1.0f;
    float m_HandHorOffset = 0.05f;     ///< The hand is this far back from the face, metres.
    float m_HandVertOffset = -0.11f;   ///< And this far from the top: the palm lies on it.
    float m_HandCenterOffset = 0.1f;   ///< Hands are drawn this far in towards the middle.
    float m_HandCapsuleRadius = 0.01f; ///< Of the probe that finds the face.
    float m_HandCapsuleHeight = 0.75f;
    float m_HandIKSmooth = 0.1f; ///< The share of the way to a full grip taken each frame.
    LayerMask m_FeetLayers = LayerMask((1u << 0) | (1u << 16) | (1u << 29));
    float m_RightFootWallOfsset = 0.2f, m_LeftFootWallOfsset = 0.2f;
    float m_BodyAdjusmentOnHang = 0.3f; ///< Metres the hips swing out while hanging free.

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
    std::optional<Vec3> FindGrip(std::size_t hand, const Vec3& reference, LayerMask layers);
    std::optional<Vec3> FindFootHold(const Vec3& reference, float wallOffset) const;

    std::vector<std::optional<Vec3>> handTargets;
    std::vector<std::optional<Vec3>> footTargets;
    std::array<float, 2> handDelta{}; ///< How far each hand had to slide sideways to find a grip.
    float handWeight = 0.0f;
    float bodyOffset = 0.0f;
    float lastRunTime = -1.0f;
    bool onHang = false;
};

} // namespace vorrel::TalvexController::ClimbingSystem

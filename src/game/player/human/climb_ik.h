#pragma once

#include "engine/scene/layer.h"
#include "game/player/human/third_person_abstract_climbing.h"
#include "kits/ik/adjusted_bone.h"

namespace vorrel::TalvexController::ClimbingSystem {

/// Puts the hands on the held edge, turned to its faces, and the feet against the wall while the human hangs from a
/// ledge, and swings the hips out while it hangs free. The climb prepares the targets at every physics step; without
/// them the hands ease back to their animation.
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
    bool DebugCasts = true;            ///< Shows the hand and foot casts while the debug lines are on.
    LayerMask m_HandLayers;            ///< What the hands hold: the climb's own mask, taken at every RunIK.
    float m_HandHorOffset = 0.05f;     ///< The hand is this far back from the face, metres.
    float m_HandVertOffset = -0.11f;   ///< And this far from the top: the palm lies on it.
    float m_HandCenterOffset = 0.1f;   ///< Hands are drawn this far in towards the middle.
    float m_HandCapsuleRadius = 0.01f; ///< Of the probe that finds the face.
    float m_HandCapsuleHeight = 0.75f;
    float m_HandDistanceFromFeet = 1.5f; ///< How high above the feet the animation holds the hands up.
    float m_HandIKSmooth = 0.1f;         ///< The share of the way to a full grip taken each frame.
    LayerMask m_FeetLayers = LayerMask((1u << 0) | (1u << 16) | (1u << 29));
    float m_RightFootWallOfsset = 0.2f, m_LeftFootWallOfsset = 0.2f;
    float m_BodyAdjusmentOnHang = 0.3f; ///< Metres the hips swing out while hanging free.

    /// Where each search begins, where it found a grip or a hold (zero: none), and how each hand is turned to it.
    Vec3 LeftHandReference, RightHandReference;
    Vec3 lHandIKPos, rHandIKPos;
    Quat lHandIKRot, rHandIKRot;
    float lHandDelta = 0.0f, rHandDelta = 0.0f; ///< How far each hand had to slide sideways to find a grip.
    Vec3 LeftFootPosReference, RightFootPosReference;
    Vec3 lFootIKPos, rFootIKPos;

    bool OnHang() const { return onHang; }
    void OnHang(bool hangs) { onHang = hangs; }

    /// The targets for the next passes, from the top of the held ledge.
    void RunIK(const HitRecord& topHit, LayerMask climbingMask);

    float HandWeight() const { return handWeight; }

protected:
    void OnSolveIk() override;

private:
    struct Grip {
        Vec3& reference;
        Vec3& position;
        Quat& rotation;
        float& delta;
    };
    Grip HandGrip(std::size_t hand);

    void FindGrip(Grip grip);
    Vec3 FindFootHold(const Vec3& reference, float wallOffset) const;
    void ShowCast(const Vec3& from, const Vec3& direction, float length, bool hit) const;
    void PlaceHand(std::size_t hand);

    float handWeight = 0.0f;
    float bodyOffset = 0.0f;
    Vec3 m_BodyLocalPosition; ///< Where the hips were put in the last pass.
    std::int64_t runStep = -1;
    bool canRunIk = false;
    bool onHang = false;
};

} // namespace vorrel::TalvexController::ClimbingSystem

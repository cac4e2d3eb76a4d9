#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

class VBlowOff;

/// Where enemy attacks reach the player. Its object has a trigger collider on Layer::PlayerHitBox and the tag below.
class VHitbox : public UpdateFromEx {
public:
    static constexpr const char* tag = "VHitBox";

    Ref<SceneObject> HitboxPoint_Normal;
    Ref<SceneObject> HitboxPoint_Human; ///< On the human body; the deer's when there is none.
    Ref<VBlowOff> blowOff;
    std::vector<AudioClipPtr> voices;
    float invincibleTime = 0.5f; ///< Seconds of real time after a hit.
    bool IsInvincible = false;

    /// False when the hit is refused: while invincible, or within `damageInterval` seconds of the last such hit.
    bool GetDamage(float damage, float damageInterval, bool activateRagdoll);
    bool GetDamage(float damage, bool activateRagdoll);

    /// Flinches away from an attack that came from that point.
    void GetDamageReaction(const Collider& collider, const Vec3& from);

    void BeInvincible();

    /// Throws the deer upwards.
    void BlowOff();
    /// Throws the deer back from an attacker at that point, at those speeds in m/s.
    void ThrowFrom(const Vec3& from, float back, float up);

    void SetHitBoxPoint(SceneObject& point) { Object().AttachTo(point); }
    void SetHitBoxPoint_Normal() { SetHitBoxPoint(*HitboxPoint_Normal); }
    void SetHitBoxPoint_Human() { SetHitBoxPoint(HitboxPoint_Human ? *HitboxPoint_Human : *HitboxPoint_Normal); }

private:
    float lastDamagedTime = 0.0f;
    RoutineHandle invincibility;
};

} // namespace vorrel

#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/combat/effect_type.h"

namespace vorrel {

/// Shows where an officer's bullet strikes, for its shots deal no harm and would otherwise seem to fly through: on the
/// deer a blow that it flinches from, with a jolt of the camera; on anything else a ricochet. The first strike spends
/// the shot: its look and its collider go, while the muzzle's flash and bang on the same object play out. Under a
/// steady fire the deer flinches once in a while, not at every shot, so that each flinch plays out and it can be seen
/// to stand its ground in between.
class BulletImpact : public Component {
public:
    static constexpr float flinchRest = 1.5f; ///< Game seconds from one flinch that shots start to the next.

    EffectType onPlayer = EffectType::EnemyAttack;
    EffectType elsewhere = EffectType::Ricochet_Rabbit;
    std::vector<Ref<SceneObject>> looks; ///< Hidden once it has struck: the slug and its trail.

    enum class Struck { Nothing, Player, Elsewhere };

    Struck What() const { return struck; }

protected:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Strike(const Vec3& point, bool isOnPlayer);
    void HitPlayer(Collider& hitbox);

    Struck struck = Struck::Nothing;

    /// Of every shot: the hit box that last flinched and when.
    static inline Ref<Collider> flinched;
    static inline float flinchedAt = 0.0f;
};

} // namespace vorrel

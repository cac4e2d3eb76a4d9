#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "game/core/update_from_ex.h"
#include "game/player/combat/effect_data.h"
#include "game/world/enemies/enemy_data.h"

namespace vorrel {

class EnemyController;

/// A red ray along its object's forward, drawn as a line, that knows whether it touches the player's hit box. The
/// ray passes through the player's volumes and the enemies' own bodies.
class LaserSight : public UpdateFromEx {
public:
    Ref<SceneObject> startTransform; ///< Where the line and the shots start.
    Ref<SceneObject> hitPointSphere; ///< Follows the ray's end; the shots' target.
    float maxDistance = 30.0f;
    Ref<LineRenderer> lineRenderer;
    LayerMask IgnoreLayer;

    bool IsHit = false; ///< It saw the player, and has not lost sight of everything since.

    void UpdateMe() override;
};

/// The muzzle flashes, shells and sound of an enemy's gun, shared by both kinds.
class EnemyGunBase : public UpdateFromEx {
public:
    GunType gunType = GunType::AK47;
    int attackIndex = 0; ///< The enemy's attack row that the shots carry.
    std::vector<Ref<SceneObject>> FireFXParent;
    std::vector<Ref<SceneObject>> ShellFXParent;

protected:
    void SetUpEffects();
    bool TakeAttack(const EnemyController* enemy);
    void Shoot(const Vec3& from, const Vec3& to, float speed);

    std::optional<EnemyAttack> enemyAttack;
    Effect_Gun effect_Gun;
    std::vector<Ref<ParticleSystem>> FireFXList, ShellFXList;
    int currentGunIndex = 0;
};

/// Fires at its row's interval while its laser sight sees the player, at the point where the sight ends.
class EnemyGun : public EnemyGunBase {
public:
    Ref<LaserSight> laserSight;

    void UpdateMe() override;

protected:
    void OnCreated() override { SetUpEffects(); }

private:
    float lastFiredTime = 0.0f;
};

/// Fires when its enemy's animation says "HitStart": one shot, or a burst, straight at the player.
class EnemyGunWithoutHit : public EnemyGunBase {
public:
    Ref<EnemyController> enemyController;
    Ref<SceneObject> bullet_s; ///< The muzzle that the shots leave.
    bool isRapid = false;
    float rapidFireInterval = 0.1f;
    int rapidCount = 3;

    void Fire();
    void ListenTo(Animator& animator);

protected:
    void OnFirstFrame() override;

private:
    Routine Burst();
    void ShootAtPlayer();
};

} // namespace vorrel

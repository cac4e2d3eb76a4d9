#include "game/world/enemies/enemy_blow_off.h"

#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/vehicles/traffic/car_path.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/enemies/enemy_hit_box.h"

namespace vorrel {

void EnemyBlowOff::OnCreated()
{
    order = ApplicationUpdateOrder::EnemyBlowOff;
}

void EnemyBlowOff::OnTriggerEnter(Collider& other)
{
    // A car meets others through the trigger round its body as well as through the body itself.
    if (!other.Object().GetInParents<CarPath>())
        return;
    if (!enemyController) {
        EnemyHitBox* hitBox = Object().Get<EnemyHitBox>();
        enemyController = hitBox ? hitBox->EnemyControllerScript() : nullptr;
    }
    if (!enemyController || Time().Now() - lastBlowOffTime < invincibleTime)
        return;
    lastBlowOffTime = Time().Now();
    const Vec3 contact = other.ClosestPoint(Object().Position());
    enemyController->Tumble(Object().Position() - contact);
}

} // namespace vorrel

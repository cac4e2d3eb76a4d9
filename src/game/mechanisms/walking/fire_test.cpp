#include "game/mechanisms/walking/fire_test.h"

#include "engine/physics/collider.h"
#include "game/mechanisms/walking/hitscanner.h"
#include "game/world/destructibles/object_has_health_bar.h"

namespace vorrel::strida {

void FireTest::OnCreated()
{
    scanner = Object().Get<Hitscanner>();
}

void FireTest::Fire()
{
    // The scanner keeps its last hit after the aim has moved off it: a shot into the sky must not reach back to it.
    if (!scanner || !scanner->hitFound || !scanner->raycastHit.collider)
        return;
    if (auto* target = scanner->raycastHit.collider->Object().Get<ObjectHasHealthBar>())
        target->GetDamage(damage);
}

} // namespace vorrel::strida

#pragma once

#include "game/world/boss_dog/boss_dog_hit_type.h"
#include "game/world/destructibles/object_has_health_bar.h"

namespace vorrel {

class BossDog;

/// A breakable part of the dog boss. What it passes on to the boss depends on the part; a police car passes no more
/// than its allowance, and ignores every hit once that is spent, so its own hit points must run out first.
class BossDogHitBox : public ObjectHasHealthBar {
public:
    Ref<vorrel::BossDog> bossDog;
    BossDogHitType hitType = BossDogHitType::Other;
    bool canDestroy = true;
    float waitNextTime = 3.0f;  ///< Seconds until a broken sheep can be broken again.
    float canDamagePer = 20.0f; ///< The most that this part passes on to the boss.
    float damagedPer = 0.0f;    ///< What it has passed on so far.

    void GetDamage(float damage) override;

protected:
    void Break() override;

private:
    void PassOn(float damage) const;
};

} // namespace vorrel

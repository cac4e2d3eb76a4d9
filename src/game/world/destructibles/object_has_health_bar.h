#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/combat/v_attack_type.h"

namespace vorrel {

/// Something that the player can smash. It belongs on the object that carries the collider.
class ObjectHasHealthBar : public UpdateFromEx {
public:
    bool isInvincible = false; ///< Hits only show the bar.
    float Durability = 1.0f;   ///< Divides every hit, sizes the explosion and is the thrill of breaking it.
    float HP = 100.0f;
    Ref<SceneObject> explodeObject; ///< What is cut to pieces; its own object unless set.
    Ref<SceneObject> HPDisplayObj;  ///< Where the bar floats; its own object unless set.

    virtual void GetDamage(float damage);

    /// Only counts when more than `t` seconds have passed since the last hit that came this way.
    void GetDamage(float damage, float t);
    void GetDamage(VAttackType vAttackType);

    /// Breaks it at once, invincible or not. Does nothing when it is broken already.
    void Destroy();

    bool HasBreak() const { return hasBreak; }

protected:
    void OnCreated() override { order = ApplicationUpdateOrder::ObjectHasHealthBar; }
    void OnFirstFrame() override { originalScale = Object().LocalScale(); }

    /// What breaking does, once. Plainly it thrills and falls to pieces.
    virtual void Break();

    void EffectPlay() const;
    void HideHealthBar(SceneObject& anchor) const;

    /// Whole again, with these hit points: for a part that grows back.
    void Mend(float hp);

private:
    SceneObject& BarAnchor() const { return HPDisplayObj ? *HPDisplayObj : Object(); }
    void ShowHealthBar(float damage) const;
    void Shake();

    bool hasBreak = false;
    Vec3 originalScale{1.0f};
    float lastDamagedTime = 0.0f;
};

} // namespace vorrel

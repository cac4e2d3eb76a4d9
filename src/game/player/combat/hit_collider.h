#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class CapsuleCollider;

/// The part of the body that a volume belongs to. An attack's animation event names a sum of them.
enum class HitType { Other = 0, LEFT_HAND = 1, RIGHT_HAND = 2, LEFT_LEG = 4, RIGHT_LEG = 8, HEAD = 16 };

/// An attack volume: the capsule on its object, switched by a Fighter.
class HitCollider : public UpdateFromEx {
public:
    HitType hitType = HitType::Other;

    virtual void Disable();
    virtual void Enable();

private:
    CapsuleCollider* Capsule();

    Ref<CapsuleCollider> capsuleCollider;
};

} // namespace vorrel

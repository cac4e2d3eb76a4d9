#pragma once

#include "game/core/update_from_ex.h"
#include "game/world/npc/npc_type.h"

namespace vorrel {

class NPCRoot;

/// Food for one kind of character. Each bite shrinks it, heals the eater and fattens it; the last bite takes it away.
class Feed : public UpdateFromEx {
public:
    NPCType type = NPCType::Rabbit;
    Vec3 initialScale{1.0f}; ///< Taken when it starts.
    int EatCount = 10;       ///< Bites left.
    int recoveryLife = 10;   ///< Life that a bite heals.
    float fatSize = 0.5f;    ///< Each bite scales the eater by 1 + this, without end.
    float MaxEatCount = 10;  ///< Taken from EatCount when it starts.

    /// One bite by that character. Food already eaten up takes no more bites.
    void Eaten(NPCRoot& npc);

protected:
    void OnCreated() override;
};

} // namespace vorrel

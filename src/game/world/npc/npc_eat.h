#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class Feed;
class NPCRoot;

/// Lets a character eat the food that it has been given: while its head is within reach of it, it stretches its head
/// over, bites, and brings the head back, a bite every four seconds until the food is gone.
class NPCEat : public UpdateFromEx {
public:
    static constexpr float reach = 5.0f;       ///< Metres from head to food.
    static constexpr float stretchTime = 1.0f; ///< Game seconds, to the food and back again.
    static constexpr float chewTime = 2.0f;

    Ref<Feed> target;
    Ref<SceneObject> jaw; ///< Optional.
    Vec3 JawOpenMouse;    ///< The jaw's local Euler angles with the mouth open.
    Ref<NPCRoot> nPCRoot; ///< Found on the object.

    bool IsEating() const { return eating; }

    /// One bite.
    void Eat(Feed& feed);

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    Routine Bite(Ref<Feed> feed);
    Routine MoveJaw();

    Vec3 initailScale;
    Vec3 initialPosition;
    Vec3 initialJawRot;
    bool eating = false;
};

} // namespace vorrel

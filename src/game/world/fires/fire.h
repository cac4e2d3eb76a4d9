#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class ObjectHasHealthBar;

/// A fire on something: it grows by itself, burns what stands in its trigger, catches on flammable things that leave
/// it, and only water puts it out. Its first child is the flames, which grow with it. What it burns with a health bar
/// takes its burns in one blow a second, and the rest as it leaves, so that its bar counts down in readable numbers.
class Fire : public UpdateFromEx {
public:
    static constexpr float sizeupSpeed = 0.1f;      ///< Size a second.
    static constexpr float damegePerSecond = 10.0f; ///< To health bars and characters standing in it.
    static constexpr float maxSize = 10.0f;         ///< Reached within 90 s.

    float fireSize = 1.0f;

    /// Shrinks it by the volume; at 0 it is out and gone.
    void Water(float volume);

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    struct Burning {
        Ref<ObjectHasHealthBar> health;
        float owed = 0.0f; ///< Burnt since its last blow.
    };

    void Burn(ObjectHasHealthBar& health, float damage);
    void Settle(ObjectHasHealthBar& health);

    bool isOut = false;
    std::vector<Burning> burning;
};

} // namespace vorrel

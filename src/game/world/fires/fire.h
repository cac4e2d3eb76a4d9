#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// A fire on something: it grows by itself, burns what stands in its trigger, catches on flammable things that leave
/// it, and only water puts it out. Its first child is the flames, which grow with it.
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
    bool isOut = false;
};

} // namespace vorrel

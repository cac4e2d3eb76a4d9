#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class NPCRoot;

/// Someone trapped in a burning building. Every 3 s it burns, which the town takes kindly to, until it dies or is
/// carried 10 m from where its head was; then it thanks its rescuer, again and again.
class FireVictim : public UpdateFromEx {
public:
    static constexpr float burnInterval = 3.0f;    ///< Game seconds.
    static constexpr float burnDamage = 10.0f;     ///< Of its life, each time.
    static constexpr int burnRating = 10;          ///< Its kind's popularity, each time.
    static constexpr float rescueDistance = 10.0f; ///< Metres from where its head started.
    static constexpr int thanks = 10;
    static constexpr float thanksInterval = 5.0f;

    bool isRescued = false;
    Ref<NPCRoot> nPCRoot; ///< Found on the object.

    /// The building does it when it catches fire.
    void StartFire();

    void UpdateMe() override;

protected:
    void OnCreated() override;

private:
    Routine Trapped();
    Routine Thank();
    bool IsAlive() const;

    Vec3 initialPosition;
};

} // namespace vorrel

#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class Fire;
class NPCRoot;

/// Someone trapped in a burning building. Every 3 s it burns, which the town takes kindly to, until it dies, is
/// carried 10 m from where its head was or the fire that traps it is out; then it thanks its rescuer, again and again.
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

    /// The building does it when it catches fire; once that fire is out, it is free.
    void StartFire(Fire* trappedBy = nullptr);

    void UpdateMe() override;

    /// Still held by its fire and alive: worth carrying out.
    bool IsTrapped() const { return !isRescued && IsAlive(); }

protected:
    void OnCreated() override;

private:
    Routine Trapped();
    Routine Thank();
    bool IsAlive() const;

    void Free();

    Vec3 initialPosition;
    Ref<Fire> fire;
    bool isTrapped = false; ///< By a fire, which may have gone out since.
};

} // namespace vorrel

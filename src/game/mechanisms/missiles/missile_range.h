#pragma once

#include "game/mechanisms/missiles/kestro_missile.h"

namespace vorrel {
class VHitbox;
}

namespace vorrel::kestro {

/// A launch pad on a range: it places a missile from its template on itself, and a new one `reloadTime` seconds
/// after the last is gone.
class MissileRange : public Component {
public:
    Template missile;
    float reloadTime = 4; ///< Seconds.
    Ref<SceneObject> current;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Place();

    float emptyFor = 0;
};

/// Throws the deer up when a missile's message reaches what it is on.
class MissileBlowOff : public Component, public MissileMessageReceiver {
public:
    std::string message = "OnMissileHit";
    Ref<VHitbox> hitbox;
    int hits = 0;

    bool OnMissileMessage(std::string_view name, const MissileValue* value) override;
};

} // namespace vorrel::kestro

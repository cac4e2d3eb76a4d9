#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// A jolt that fades with time and with the distance from where it began.
struct ImpulseShape {
    float amplitude = 0.3f;  ///< In metres.
    float frequency = 14.0f; ///< Swings a second.
    float duration = 0.5f;   ///< In seconds.
    float reach = 150.0f;    ///< Metres at which nothing is felt any more.
};

/// Shakes the screen from its object's place: a stamp, a collapse, an explosion.
class ImpulseSource : public Component {
public:
    ImpulseShape shape;
    bool generatesWhenEnabled = false;

    /// Reaches every running ImpulseListener, and plays out even if this object goes.
    void GenerateImpulse() const;

protected:
    void OnEnabled() override;
};

} // namespace vorrel

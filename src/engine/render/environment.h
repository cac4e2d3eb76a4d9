#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

/// A scene's sun, sky and fog. The defaults are a clear late morning.
class Environment : public Component {
public:
    Vec3 towardsSun{0.45f, 0.75f, -0.48f}; ///< At night, towards the moon.
    Color sunlight = Color::Hex(0xFFF3DC);
    float sunStrength = 1.0f;                 ///< At 0 everything is in shade.
    Color skylight = Color::Hex(0xA6BAE8);    ///< Lights what faces up; the colour of shade.
    Color groundlight = Color::Hex(0xC0B2A0); ///< Lights what faces down.
    Color zenith = Color::Hex(0x3F8FE8);
    Color horizon = Color::Hex(0xCDE9FA); ///< The fog's colour too.
    float fogStart = 90.0f;
    float fogEnd = 650.0f;
    float night = 0.0f; ///< 0 by day. Windows and lamps are lit by 0.4; at 1 the stars are out.
    Color lamplight = Color::Hex(0xFFD98A);
    float reflectionIntensity = 1.0f; ///< How much of the sky's light surfaces give back; 0 dulls the whole scene.
    float cloudiness = 1.0f;          ///< 0..1: how clearly the clouds show.

    /// Null when none is running.
    static Environment* Current();
};

} // namespace vorrel

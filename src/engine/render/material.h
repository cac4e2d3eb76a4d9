#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

#include <string_view>

namespace vorrel {

enum class Blending { Opaque, Alpha, Additive };

/// How a mesh takes light. Most meshes need none: their vertex colours are the whole look.
/// A material is shared by pointer and may be changed at any time, which shows on everything that uses it.
struct Material {
    Color color;                     ///< Multiplies the vertex colours and the texture.
    Color emission = Color::Black(); ///< Added after lighting.
    float glowStrength = 1.0f;       ///< Scales the vertices' own glow, by day and by night.
    TexturePtr texture;
    Vec2 uvOffset;
    Vec2 uvScroll; ///< Added to the offset per second of game time.
    Blending blending = Blending::Opaque;
    bool isLit = true;
    bool isTwoSided = false;
    bool ignoresDepth = false; ///< Shows through everything else: markers.

    /// Surfaces within `spotRadius` of this world point take on `spotColor`, fading outwards. Off at radius 0.
    Vec3 spotPosition;
    float spotRadius = 0.0f;
    Color spotColor;

    /// Sets a colour by the name that a scene's bindings know it by: "_Color" or "_Emissive_Color". Says whether the
    /// name is one of these.
    bool SetColor(std::string_view property, const Color& value)
    {
        if (property == "_Color")
            color = value;
        else if (property == "_Emissive_Color")
            emission = value;
        else
            return false;
        return true;
    }
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace vorrel

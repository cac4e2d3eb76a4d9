#pragma once

#include "engine/render/texture.h"
#include "engine/scene/world.h"

#include <functional>

namespace vorrel {

/// The picture on the screen, with its interface, for the game to keep or share.
struct ScreenCapture : Service {
    /// The application sets it; without a way to draw, captures are empty.
    std::function<Texture()> source;

    /// Best called at the end of a frame, when everything is in place.
    Texture Capture() const { return source ? source() : Texture(); }
};

} // namespace vorrel

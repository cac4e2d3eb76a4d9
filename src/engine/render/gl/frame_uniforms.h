#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/shadow_pass.h"

namespace vorrel::gl {

/// The values that hold for a whole frame and that every shader can read: the block in "frame.glsl".
class FrameUniforms {
public:
    void Upload(const View& view, const Environment& environment, const Cascades& cascades, int cascadeSize);

private:
    Buffer buffer;
};

} // namespace vorrel::gl

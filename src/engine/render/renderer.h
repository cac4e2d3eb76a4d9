#pragma once

#include "engine/render/overlay.h"

namespace vorrel {

struct DrawStats {
    int triangles = 0;       ///< In the main pass.
    int drawCalls = 0;       ///< In the main pass.
    int shadowTriangles = 0; ///< In both cascades of the sun's shadows.
};

enum class DrawQuality {
    Automatic, ///< Fine on a graphics card, fast when the processor has to draw.
    Fast,
    Fine, ///< Smoothed edges and finer shadows, whatever they cost: for screenshots.
};

/// Draws the current world with OpenGL ES 3. It needs a Window for as long as it lives.
class Renderer {
public:
    /// Throws a FatalError when a shader is missing or does not compile.
    explicit Renderer(DrawQuality quality = DrawQuality::Automatic);
    ~Renderer();

    /// Gathers what the main camera sees and chooses its detail, for the next `Draw`. It touches no drawing state, so
    /// it can run while the last frame's pixels are still being drawn.
    void Prepare();

    /// Draws what the main camera sees, or black, into the window at the Screen's size; then the overlay. It returns
    /// once everything is handed over, which on a processor without a graphics card is before the pixels are done.
    /// What `Prepare` gathered is drawn; without it, what the camera sees now.
    void Draw(const Overlay& overlay);

    /// Waits until the frame has really been drawn.
    void Finish();

    /// The frame that was drawn last, before the window has shown it.
    Texture ReadFrame();

    DrawStats LastStats() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace vorrel

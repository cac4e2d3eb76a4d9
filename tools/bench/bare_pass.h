#pragma once

#include <memory>

namespace vorrel {

/// The floor that drawing is measured against: a sun's shadow pass and a lit pass of plain OpenGL ES, one draw call
/// each, with nothing of the engine in between. It draws a field of faceted lumps on a ground, seen as the game's
/// camera sees a street, into the window at its full size, with a shadow map of the size that the game uses without a
/// graphics card. It needs the window's drawing context to be current, and leaves the state as it found it.
class BarePass {
public:
    /// `triangles` in the lit pass and `shadowTriangles` in the shadow pass, over its two halves.
    BarePass(int triangles, int shadowTriangles, int width, int height);
    ~BarePass();
    BarePass(const BarePass&) = delete;
    BarePass& operator=(const BarePass&) = delete;

    /// Draws a frame and waits until it is done; returns the seconds that it took.
    double Draw();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace vorrel

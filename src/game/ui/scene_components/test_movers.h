#pragma once

#include "engine/scene/scene_object.h"

/// Ways to move an object about a test scene by hand.
namespace vorrel {

/// Walks with the movement keys or the left stick, in the camera's heading.
class MoveInput : public Component {
public:
    float speed = 100.0f; ///< Metres a second at full input.

protected:
    void OnFrame() override;
};

/// A and D move a mark by a step, and the object follows it at a steady speed.
class Move2 : public Component {
public:
    float speed = 1.5f;   ///< m/s.
    float spacing = 1.0f; ///< Metres a press.

protected:
    void OnFirstFrame() override { pos = Object().Position(); }
    void OnFrame() override;

private:
    Vec3 pos;
};

} // namespace vorrel

#pragma once

#include "engine/scene/scene_object.h"

/// Moving and turning an object with fingers or the mouse, for viewers and test scenes.
namespace vorrel {

/// With exactly as many fingers down as it wants, moves the object by how much two of them pinch together.
class PinchMove2 : public Component {
public:
    float sensitivityX = 0.0f;
    float sensitivityY = 0.0f;
    float sensitivityZ = 0.0f;

protected:
    void OnFrame() override;

    /// How much the distance between the two fingers shrank this frame, in pixels; none without the right count.
    std::optional<float> Pinch(int fingerCount, int otherFinger) const;

    virtual int FingerCount() const { return 2; }
};

/// The same with three fingers, measuring the first and the third.
class PinchMove3 : public PinchMove2 {
protected:
    int FingerCount() const override { return 3; }
};

/// Lifts the object while three fingers pinch: at least 1.2 and at most 8 metres a frame.
class PinchVerticalTranslation : public PinchMove2 {
public:
    float sensitivity = 0.5f;

protected:
    void OnFrame() override;
};

/// Turns the target while the left mouse button is held and the mouse moves.
class ObjectDragRotator : public Component {
public:
    Ref<SceneObject> target;
    Vec2 rotationSpeed{1.0f, 1.0f}; ///< Degrees a pixel: x for the tilt, y for the turn.
    bool reverse = false;

    /// Named by the design; nothing in the game calls it yet.
    void DirectionChange() { reverse = !reverse; }

protected:
    void OnFrame() override;

private:
    Vec2 angles;
    Vec2 lastMouse;
};

/// With exactly one finger down, turns the object by how far that finger has come from the corner of the screen.
class TouchRotate : public Component {
public:
    float sensitivityX = 0.0f;
    float sensitivityY = 0.0f;
    float sensitivityZ = 0.0f;

protected:
    void OnFrame() override;
};

} // namespace vorrel

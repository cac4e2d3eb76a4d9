#pragma once

#include "game/mechanisms/walking/ordered_tick.h"

#include <string>

namespace vorrel {
class Button;
class Camera;
class Text;
} // namespace vorrel

namespace vorrel::strida {

/// Keeps a camera at the offset from an object that it had at start; it does not turn the camera.
class CamControl1 : public UpdateFromEx {
public:
    Ref<Camera> camera;
    Ref<SceneObject> input;
    Vec3 dif;

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
};

/// Greys its button while its key or input button is held, and shows it white otherwise.
class ButtonHighlight : public UpdateFromEx {
public:
    Ref<Button> button;
    std::string keyCode; ///< A key or button name; the button's own label, lower-cased, when empty.
    bool isKey = true;   ///< A keyboard key's name, or else an input button's.

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
};

/// Places a screen element over where a world object appears in the main camera.
class ProjectOnCamera : public OrderedComponent {
public:
    Ref<SceneObject> projectWhom; ///< The own object when empty.
    Ref<SceneObject> projectTo;

    void tick(float dt) override;

protected:
    void OnEnabled() override;
};

/// Shows the smoothed frame rate.
class FpsText : public UpdateFromEx {
public:
    float f = 0.02f; ///< Smoothing factor.
    Ref<Text> text;  ///< The own one when empty.
    float deltaTime = 0;

    void UpdateMe() override;

protected:
    void OnEnabled() override;
};

/// Remembers its object's world scale along X.
class StridaScaleHelper : public Component {
public:
    float lastScale = 0;
    bool showWarning = false;

protected:
    void OnEnabled() override;
};

} // namespace vorrel::strida

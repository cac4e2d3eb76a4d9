#pragma once

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/core/update_from_ex.h"

/// Components that developers put into test scenes to see what the input and the physics do.
namespace vorrel {

/// Logs every pad button pressed in this frame, by its place on the pad, and the values of both sticks.
class PadInputExample : public UpdateFromEx {
public:
    void UpdateMe() override;
};

/// A shot of the test shooter: it flies off and is gone after a while.
class Bullet : public Component {
public:
    enum class ShotType { NORMAL, ADDITIVE };

    float killTime = 3.0f; ///< Seconds.
    ShotType shotType = ShotType::NORMAL;

    /// A velocity change of 10 m/s for each unit of force, forwards.
    void Shoot(int force, ShotType type);

protected:
    void OnFrame() override;
};

/// Walks with the movement axes, looks with the mouse and fires bullets; the wheel sets the power.
class Playershoot : public Component {
public:
    int shotPower = 2; ///< 1..10 once changed.
    float mouseSensitivity = 100.0f;
    float clampAngle = 80.0f; ///< Degrees up or down.
    Template bulletPrefab;
    Ref<Text> shotPowerText; ///< Optional.

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowPower();

    float yaw = 0.0f;
    float pitch = 0.0f;
};

/// Logs the names of the first three cameras of the scene.
class Testes : public UpdateFromEx {
protected:
    void OnFirstFrame() override;
};

/// Shows or hides all its children at once, as a developer sorting a scene would; nothing in play sets it.
class LockObjects : public Component {
public:
    bool 編集可能 = true;

    void Apply();
};

// Kept for scenes that carry them; they do nothing.
class UIPointerAnimation : public Component {};
class ShakeManager : public Component {};
class RigidbodyManager : public Component {};

} // namespace vorrel

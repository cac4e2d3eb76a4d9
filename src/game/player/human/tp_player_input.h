#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel::TalvexController {

/// The human form's input: the move stick turned by the camera, and presses of the engine's named buttons that count
/// once per press, however long the button is held.
class tpPlayerInput : public UpdateFromEx {
public:
    Ref<SceneObject> m_Camera; ///< Designer data; else the main camera's object.

    /// Of the last physics step.
    Vec3 RelativeInput() const { return m_RelativeInput; }
    float HorizontalInput() const { return m_HorizontalInput; }
    float VerticalInput() const { return m_VerticalInput; }

    /// True for at most two physics steps after a press, and not again until the button has been let go.
    bool GetButtonDown(const std::string& name);

    void UpdateMe() override;
    void FixedUpdateMe() override;

protected:
    void OnCreated() override;

private:
    static bool IsHeld(const std::string& name);

    Vec3 m_RelativeInput;
    float m_HorizontalInput = 0.0f;
    float m_VerticalInput = 0.0f;
    std::vector<std::string> m_ButtonsDown;
    std::vector<std::string> m_ButtonsUp;
    float m_LastTimeReset = 0.0f;
};

} // namespace vorrel::TalvexController

#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace vorrel {
class Tween;
}

namespace vorrel::plates {

/// Which bodies may press a keyed plate.
enum class SwitchKeyType { Other, Deer, Cow, Rhino, Dog };

/// Marks a body that may press plates of its kind. It goes on the layer that plates notice.
class SwitchKey : public Component {
public:
    SwitchKeyType KeyType = SwitchKeyType::Other;

protected:
    void OnFirstFrame() override;
};

/// A pressure plate: it sinks while the right body stands on it and, once down, fires its actions.
class Switch : public Component {
public:
    float Z_Normal = 0;                           ///< Local height at rest.
    float Z_Pressd = -0.2f;                       ///< Local height when down.
    float duration = 1;                           ///< Seconds that sinking or rising takes.
    SwitchKeyType keyType = SwitchKeyType::Other; ///< Other: anything presses it.
    Event<> pressedEvent;
    bool IsEnabled = true;
    bool IsOnceOK = false; ///< Stays down once pressed.

    bool IsPressed() const;
    bool IsNotPressed() const;
    bool IsAvailable(const Collider& other) const;
    void Press(bool isPress);
    /// Puts it down at once.
    void AlreadyPressed();

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnPressed();
    Routine FireAfterSettling();

    Ref<Tween> tweener;
    bool isPressing = false;
    bool isReturning = false;
};

} // namespace vorrel::plates

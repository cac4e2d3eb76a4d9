#pragma once

#include "engine/input/controls.h"
#include "engine/ui/image.h"

#include <map>

namespace vorrel {

/// Holds every on-screen control: while it is disabled, or blocked, none is drawn or takes a finger.
/// Each control feeds one control of the virtual pad, which the input facade reads like any other pad.
class TouchControls : public Component {
public:
    bool blocked = false; ///< Drops every finger, as while the settings panel is open.

    /// Every control under its object is shown and usable, or none is.
    void SetShown(bool isShown);
    bool IsShown() const;

protected:
    void OnLateFrame() override;

private:
    std::map<PadButton, bool> written;
};

/// What every on-screen control shares: the finger that it holds and the pad control that it drives.
class TouchControl : public Component {
public:
    PadButton control = PadButton::Bottom;
    Ref<Image> image;      ///< Its picture, which the pressed sprite replaces while it is pressed.
    TexturePtr idleSprite; ///< Optional: the picture stays as it is.
    TexturePtr pressedSprite;
    bool IsEnabled = true;

    /// Shows or hides it; a hidden one takes no new finger.
    void SetAcitive(bool isActive);

    bool IsPressedNow() const { return IsPressed(); }

protected:
    void OnFrame() override;
    void OnDisabled() override { Let(); }

    /// A finger has landed on it: whether it keeps that finger.
    virtual bool Land(int finger) = 0;
    /// The finger it held has lifted.
    virtual void Lift() {}
    virtual bool IsPressed() const = 0;

    /// Forgets its finger; a toggle also turns off.
    virtual void Let();
    void ShowPressed(bool isPressed);

    std::optional<int> finger;
};

/// Pressed for as long as a finger that landed on it stays down.
class TouchButton : public TouchControl {
protected:
    bool Land(int /*finger*/) override { return true; }
    bool IsPressed() const override { return finger.has_value(); }
};

/// A touch turns it on, the next touch turns it off; lifting the finger changes nothing.
class TouchToggle : public TouchControl {
public:
    /// Turns it off, if a touch had turned it on.
    void Finish() { Let(); }

    bool IsOn() const { return isOn; }

protected:
    bool Land(int finger) override;
    bool IsPressed() const override { return isOn; }
    void Let() override;

private:
    bool isOn = false;
};

/// Walks the deer: a knob that a finger pulls within a ring; the ring can follow the thumb to where it lands.
class TouchStick : public Component {
public:
    Ref<SceneObject> ring;
    Ref<SceneObject> knob;
    float reach = 90.0f;      ///< Canvas units from the centre to full deflection.
    bool followsThumb = true; ///< The ring moves to where a finger lands.

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Release();

    std::optional<int> finger;
    Vec3 ringRest;
};

} // namespace vorrel

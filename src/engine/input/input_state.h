#pragma once

#include "engine/input/pad.h"
#include "engine/scene/world.h"

#include <list>
#include <map>
#include <string>

namespace vorrel {

/// The mouse's left button or one finger, in pixels from the top left.
struct Pointer {
    static constexpr int mouseId = -1;

    int id = mouseId;
    Vec2 position;
    Vec2 movement; ///< Since the last frame.
    Vec2 pressedAt;
    ButtonState button;
};

/// What a named button answers to.
struct ButtonBinding {
    std::vector<Key> keys;
    std::vector<MouseButton> mouseButtons;
    std::vector<PadButton> padButtons;
};

/// Keyboard, mouse, fingers and pads as they are in this frame. What is fed in shows from the next frame.
class InputState : public Service {
public:
    InputState();

    const ButtonState& KeyState(Key key) const { return keys[int(key)].State(); }
    bool AnyKeyWentDown() const;

    /// What was typed since the last frame, in UTF-8.
    const std::string& TypedText() const { return typed; }

    /// A tap counts as the left button.
    ButtonState Mouse(MouseButton button) const;

    /// Of the mouse or of the finger that moved last, in pixels from the top left.
    Vec2 MousePosition() const { return mousePosition; }

    /// In pixels since the last frame, +y down; it goes on while the cursor is locked.
    Vec2 MouseMovement() const { return mouseMovement; }

    /// Notches since the last frame, positive away from the player.
    float Wheel() const { return wheel; }

    /// The mouse first, then every finger from the frame in which it lands to the one in which it lifts.
    const std::vector<Pointer>& Pointers() const { return pointers; }

    /// The interface takes a pointer that lands on a widget, until it lifts. It then neither looks around nor counts
    /// for a named button.
    void ClaimPointer(int id);

    /// Whether the interface holds this pointer, until it lifts.
    bool IsClaimed(int id) const;

    void Bind(std::string name, ButtonBinding binding) { bindings[std::move(name)] = std::move(binding); }

    /// A named button. Fingers never press one: touch controls work through the virtual pad.
    ButtonState Button(std::string_view name) const;

    /// The pad that was used last; an idle one when there is none.
    Pad& ActivePad() { return *activePad; }

    /// The active pad's right stick, plus the movement of a locked mouse and of free fingers on the right half of the
    /// screen. Those count by the pixel, so that a quick flick may give more than 1.
    Vec2 LookStick() const { return activePad->RightStick() + PointerLook(); }

    /// The part of LookStick that is a distance already travelled, and not a rate.
    Vec2 PointerLook() const;

    /// For touch controls and tools.
    Pad& VirtualPad() { return pads.front(); }
    Pad& PlugInPad() { return pads.emplace_back(); }
    void Unplug(Pad& pad);

    void FeedKey(Key key, bool isDown);
    void FeedText(std::string_view text) { fedText += text; }
    void FeedMouseButton(MouseButton button, bool isDown) { mouseButtons[int(button)].Set(isDown); }
    void FeedMouseMove(const Vec2& position, const Vec2& movement);
    void FeedWheel(float notches) { fedWheel += notches; }
    void FeedFinger(int id, const Vec2& position, bool isDown);

    /// For when the window loses the keyboard and no releases will come.
    void ReleaseKeysAndPointers();

    void BeginFrame() override;

private:
    struct Finger {
        int id = 0;
        Vec2 position;
        Switch contact;
    };

    void UpdatePointers();
    void UpdatePads();

    std::array<Switch, keyCount> keys;
    std::array<Switch, 3> mouseButtons;
    std::vector<Finger> fingers;
    std::vector<Pointer> pointers;
    std::vector<int> claimedPointers;
    std::list<Pad> pads;
    std::vector<const Pad*> unplugged;
    Pad* activePad;
    std::map<std::string, ButtonBinding, std::less<>> bindings;
    std::string typed;
    std::string fedText;
    Vec2 mousePosition;
    Vec2 mouseMovement;
    Vec2 fedMousePosition;
    Vec2 fedMouseMovement;
    float wheel = 0.0f;
    float fedWheel = 0.0f;
};

inline InputState& Input()
{
    return World::Get<InputState>();
}

} // namespace vorrel

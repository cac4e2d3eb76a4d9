#pragma once

#include "engine/math/random_source.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vorrel {

/// The monkey's fingers on the devices of its profile. On a desktop a game button goes down on its key or mouse button
/// or on the pad, whichever the monkey reaches for; on a phone it goes down on the touch control that shows it.
/// Everything goes through the engine's input layer, as the player's own presses would.
class Hands {
public:
    Hands(bool isPhone, RandomSource& random) : isPhone(isPhone), random(random) {}

    /// A game button (Jump, Attack, Neck, Human, Mount, Menu), "Fire3" or Up, Down, Left, Right.
    /// Gives false when the profile has no way to press it now, as a phone whose control is hidden.
    bool Hold(const std::string& button);
    void LetGo(const std::string& button);

    /// Walks with the stick, the keys or the touch stick; a zero stick stops.
    void Walk(const Vec2& stick);

    /// Turns the view at that rate, with the pad's right stick or the mouse, or by dragging a finger on a phone.
    void Look(const Vec2& rate);

    /// The mouse's left button, or a finger on a phone, at a pixel counted from the top left.
    void Point(const Vec2& pixel, bool isDown);

    /// Lets go of every key, button, stick and finger. A touch toggle that is on stays on: it needs a tap of its own.
    void LetGoOfEverything();

    /// Moves held fingers and the mouse on; called once a frame.
    void Frame();

private:
    enum class Device { Keyboard, Pad, Touch };

    std::optional<Vec2> TouchControlCentre(const std::string& button) const;
    std::optional<Vec2> TouchStickCentre() const;
    void Finger(int id, const Vec2& pixel, bool isDown);
    /// Puts a finger down where `place` says while it is wanted, and lifts it once it is not.
    void KeepFinger(int id, std::optional<Vec2>& finger, bool isWanted,
                    const std::function<std::optional<Vec2>()>& place);

    bool isPhone;
    RandomSource& random;
    struct Held {
        Device device;
        int finger = 0; ///< On a touch control.
    };

    std::map<std::string, Held> held;
    int nextFinger = 0;
    std::map<int, Vec2> fingers; ///< Down now, by id, where they are.
    Vec2 walk;
    Vec2 look;
    std::optional<Vec2> stickFinger; ///< Where the walking thumb landed.
    std::optional<Vec2> lookFinger;
};

} // namespace vorrel

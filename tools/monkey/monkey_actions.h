#pragma once

#include "engine/math/vector.h"

namespace vorrel {

class Monkey;

/// The monkey's repertoire. It draws one action at a time, by weight, from those that fit where it is: in a city it
/// plays, elsewhere and in the city's menus it works the interface.
class MonkeyActions {
public:
    explicit MonkeyActions(Monkey& monkey) : monkey(monkey) {}

    void DoOne();

private:
    struct Action {
        float weight;
        void (MonkeyActions::*run)();
    };

    // In the city, in control of the player.
    void Walk();
    void Look();
    void Jump();
    struct Seconds {
        float shortest, longest;
    };
    /// Holds Attack for a while of the first range, then lets go for one of the second; false once the run must stop.
    bool Blow(Seconds held, Seconds rest);
    void Attack();
    void Rampage();
    void Provoke();
    void Swing();
    void BeHuman();
    void Ride();
    void Roll();
    void Greet();
    void Pause();
    void Photo();
    void Idle();
    void Visit();
    void Travel();
    void WatchTheEnd();
    /// Goes for the nearest enemy: kicks, or the beam in space.
    void Fight();

    // Anywhere.
    void Navigate();
    void Confirm();
    void Back();
    void ClickSomething();
    void Wait();

    /// A random direction for a stick, mostly at full tilt.
    Vec2 Direction();

    Monkey& monkey;
};

} // namespace vorrel

#include "game/mechanisms/props/door_opener.h"

#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr float restRoll = -90.0f;

} // namespace

void DoorOpener::OnTriggerEnter(Collider&)
{
    if (!isClosed)
        return;
    isClosed = false;
    closing.Stop();
    Swing(openAngle, [this] {
        isOpen = true;
        closing = StartRoutine(CloseLater());
    });
}

void DoorOpener::OnTriggerExit(Collider&)
{
    isClosed = true;
    // Whoever stood in the doorway past the delay has just left: the countdown starts again from here.
    if (isOpen) {
        closing.Stop();
        closing = StartRoutine(CloseLater());
    }
}

Routine DoorOpener::CloseLater()
{
    co_await RealSeconds{closeDelay};
    if (!isClosed)
        co_return;
    isOpen = false;
    Swing(0.0f);
}

void DoorOpener::Swing(float angle, std::function<void()> done)
{
    if (!doorBoneTra)
        return;
    Tween& swing = tween::LocalRotate(*doorBoneTra, Euler(0, angle, restRoll), openSpeed);
    if (done)
        swing.OnComplete(std::move(done));
}

} // namespace vorrel

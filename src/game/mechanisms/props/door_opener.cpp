#include "game/mechanisms/props/door_opener.h"

#include "kits/tween/tweens.h"

#include <algorithm>

namespace vorrel {
namespace {

constexpr float restRoll = -90.0f;

/// Whoever a collider is part of: the colliders of one creature or vehicle share the top of their hierarchy.
const SceneObject& Whole(const Collider& collider)
{
    const SceneObject* top = &collider.Object();
    while (top->Parent())
        top = top->Parent();
    return *top;
}

} // namespace

void DoorOpener::OnTriggerEnter(Collider& other)
{
    inside.emplace_back(other);
    if (!isClosed)
        return;
    isClosed = false;
    closing.Stop();
    Swing(openAngle, [this] {
        isOpen = true;
        closing = StartRoutine(CloseLater());
    });
}

void DoorOpener::OnTriggerExit(Collider& other)
{
    // A destroyed collider is never reported as leaving, so its handle is dropped here.
    std::erase_if(inside, [&](const Ref<Collider>& collider) { return !collider || collider.Get() == &other; });
    const SceneObject& leaving = Whole(other);
    if (std::ranges::any_of(inside, [&](const Ref<Collider>& collider) { return &Whole(*collider) == &leaving; }))
        return;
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

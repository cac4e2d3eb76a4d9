#include "game/minigames/cameras/showcase.h"

#include "engine/input/input_state.h"
#include "engine/scene/world.h"

namespace vorrel {

namespace {

void EndLoops(Animator& animator)
{
    animator.SetBool("isWalking", false);
    animator.SetBool("isFlying", false);
}

} // namespace

void Showcase::OnFrame()
{
    if (rotator)
        Object().SetRotation(Yaw(rotator->Value() * 360.0f));
    if (Input().KeyState(Key::Escape).wentDown)
        World::Current().RequestQuit();
}

void Showcase::PlayAnimation(const std::string& name)
{
    if (name == lastPlayed || !animator)
        return;
    EndLoops(*animator);
    animator->SetTrigger(name);
    lastPlayed = name;
}

void Showcase::PlayLoop(const std::string& name)
{
    if (!animator)
        return;
    EndLoops(*animator);
    animator->SetBool(name, true);
    lastPlayed.clear(); // A move after a loop is a move again, even the one played before it.
}

} // namespace vorrel

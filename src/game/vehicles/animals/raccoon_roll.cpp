/*
 * Swaps the rider's deer mesh for a human one a second after mounting and back on dismounting. The
 * handle of the pending change is kept so that either event can cancel it.
 */
#include "game/vehicles/animals/raccoon_roll.h"

#include "game/core/input_utility.h"
#include "game/player/vmesh.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {
namespace {

constexpr Seconds changeDelay{1.0f};

// Switches the children and leaves the parent's own active state alone.
void ShowChildren(SceneObject& parent, bool isShown)
{
    for (SceneObject* child : parent.Children())
        child->SetActive(isShown);
}

} // namespace

void RaccoonRoll::Mounted()
{
    // A second mount within the delay starts the wait again rather than leaving two changes
    // pending.
    becoming.Stop();
    becoming = StartRoutine(BecomeHuman());
}

void RaccoonRoll::DisMounted()
{
    becoming.Stop(); // A rider who got off within the second stays a deer.
    if (const VorrelManager* player = VorrelManager::Instance())
        player->VMeshScript->SkinChangeDeer();
    if (humanTransform)
        ShowChildren(*humanTransform, false);
}

void RaccoonRoll::OnFrame()
{
    // The stick stands in for the two axes.
    const Vec2 stick = InputUtility::LeftStick();
    // The absolute value makes a stick pulled straight back, (0, -1), walk at 1 like one pushed
    // forward.
    if (humanAnimator)
        humanAnimator->SetFloat("Walk", std::abs(stick.x + stick.y));
}

Routine RaccoonRoll::BecomeHuman()
{
    co_await changeDelay;
    if (const VorrelManager* player = VorrelManager::Instance())
        player->VMeshScript->AllMeshHide();
    if (humanTransform)
        ShowChildren(*humanTransform, true);
}

} // namespace vorrel

/*
 * One routine, started once the full lengths are recorded, repeats the same round: hide all arms,
 * show the drawn ones, bark, wait. `lengths` is matched to Arms by index, with an entry even for
 * an empty slot. ShowArm is given the recorded length because the arm's own scale may still be
 * mid-punch.
 */
#include "game/mechanisms/props/dog_arm.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "kits/tween/tweens.h"

#include <algorithm>

namespace vorrel {

namespace {

constexpr float drawnIn = 0.15f; ///< Of an arm's length, where its punch starts.

} // namespace

void DogArm::OnFirstFrame()
{
    for (const Ref<SceneObject>& arm : Arms)
        lengths.push_back(arm ? arm->LocalScale() : Vec3(1.0f));
    StartRoutine(Punch());
}

void DogArm::ShowArm(SceneObject& arm, const Vec3& length)
{
    arm.SetActive(true);
    if (punchTime <= 0.0f)
        return;
    // An unfinished punch would go on writing the scale against the new one.
    Tween::KillAllOf(arm, false);
    // Only z is shortened: a length of 2 starts at 0.3.
    arm.SetLocalScale({length.x, length.y, length.z * drawnIn});
    tween::Scale(arm, length, punchTime).SetEase(Ease::OutBack);
}

int DogArm::ShownCount() const
{
    return int(std::ranges::count_if(Arms, [](const Ref<SceneObject>& arm) { return arm && arm->IsActiveSelf(); }));
}

Routine DogArm::Punch()
{
    for (;;) {
        if (!Arms.empty()) {
            const int count = int(Arms.size());
            const int first = Random().Range(0, count);
            const int second = Random().Range(0, count);
            for (const Ref<SceneObject>& arm : Arms)
                if (arm)
                    arm->SetActive(false);
            // All arms were just hidden, so one that is active here was the first draw too and is
            // not started twice.
            for (const int drawn : {first, second})
                if (const Ref<SceneObject>& arm = Arms[std::size_t(drawn)]; arm && !arm->IsActiveSelf())
                    ShowArm(*arm,
                            std::size_t(drawn) < lengths.size() ? lengths[std::size_t(drawn)] : arm->LocalScale());
            if (Wan)
                Wan->Play();
        }
        // An interval of 0 still shows each pair for a step.
        co_await Seconds{std::max(interval, Clock::stepLength)};
    }
}

} // namespace vorrel

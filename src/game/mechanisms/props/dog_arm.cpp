#include "game/mechanisms/props/dog_arm.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"

#include <algorithm>

namespace vorrel {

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
            for (const int drawn : {first, second})
                if (const Ref<SceneObject>& arm = Arms[std::size_t(drawn)])
                    arm->SetActive(true);
            if (Wan)
                Wan->Play();
        }
        // An interval of 0 still shows each pair for a step.
        co_await Seconds{std::max(interval, Clock::stepLength)};
    }
}

} // namespace vorrel

/*
 * Rebuilds a grid of model copies whenever its width or model changes or the component is enabled,
 * and shows a smoothed frame rate. The buttons change one setting and then call `reset()`, which
 * throws the old copies away and makes new ones.
 */
#include "game/mechanisms/walking/strida_performance_test.h"

#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"

#include <fmt/format.h>

namespace vorrel::strida {
namespace {

constexpr float smoothing = 0.02f;

} // namespace

void StridaPerformanceTest::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    // Bound once: enabling the grid again must not make one click count twice.
    if (!buttonsBound) {
        buttonsBound = true;
        if (btnPlus)
            btnPlus->clicked.Add(*this, [this] { increase(); });
        if (btnMinus)
            btnMinus->clicked.Add(*this, [this] { decrease(); });
        if (nextModel)
            nextModel->clicked.Add(*this, [this] { onNextModel(); });
    }
    reset();
}

void StridaPerformanceTest::increase()
{
    ++width;
    reset();
}

void StridaPerformanceTest::decrease()
{
    width = std::max(width - 1, 0);
    reset();
}

void StridaPerformanceTest::onNextModel()
{
    if (models.empty())
        return;
    // Wraps round: with three models, index 2 goes back to 0.
    selectedModel = (selectedModel + 1) % int(models.size());
    reset();
}

void StridaPerformanceTest::reset()
{
    count = width * width;
    // Loops over a copy of the list, since detaching a child changes the original. Detaching also
    // takes the old copies out of the grid at once, while their destruction comes later.
    for (SceneObject* child : std::vector<SceneObject*>(Object().Children())) {
        child->SetParent(nullptr);
        child->DestroyLater();
    }
    if (selectedModel < 0 || selectedModel >= int(models.size()) || !models[std::size_t(selectedModel)])
        return;
    for (int i = 0; i < width; ++i) {
        // Only x and z scale with the index: width 3 and a `pos.x` of 2 give columns at 0, 2 and
        // 4, all at height `pos.y`.
        for (int j = 0; j < width; ++j)
            Instantiate(models[std::size_t(selectedModel)],
                        {.position = Vec3(pos.x * float(i), pos.y, pos.z * float(j)), .parent = &Object()});
    }
}

void StridaPerformanceTest::UpdateMe()
{
    // Each frame closes 2% of the gap to the real frame time, so a lasting change is about 63%
    // absorbed after 50 frames.
    deltaTime += (Time().RealDelta() - deltaTime) * smoothing;
    if (!txtInfo)
        return;
    const bool hasModel =
        selectedModel >= 0 && selectedModel < int(models.size()) && models[std::size_t(selectedModel)];
    txtInfo->text =
        fmt::format("model: {} count: {} fps: {}", hasModel ? models[std::size_t(selectedModel)].Name() : "", count,
                    deltaTime > 0 ? 1 / deltaTime : 0.0f);
}

} // namespace vorrel::strida

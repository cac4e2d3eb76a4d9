#include "engine/scene/world.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

#include <stdexcept>

namespace vorrel {

World::World(std::uint64_t seed)
    : random(seed), catalog(std::make_unique<Catalog>()), lifecycle(std::make_unique<Lifecycle>()),
      scenes(std::make_unique<SceneManager>())
{
    if (current)
        throw std::logic_error("there can be only one world at a time");
    current = this;
}

World::~World()
{
    scenes->Unload(true);
    while (!services.empty()) {
        const std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
        std::ranges::replace(byClass, last.get(), nullptr);
    }
    current = nullptr;
}

// The order of a frame is decided here, and only here:
//  1. the services' BeginFrame: input is read, sound and requests are served; then scene changes; first-frame hooks.
//  2. each physics step due (0.02 s of game time, capped): physics' BeginStep, the components' step hooks (the game's
//     UpdateManager walks its buckets Order0 to Order3 with FixedUpdateMe here), physics' SolveStep (solve, then the
//     contact and trigger callbacks), routines that wait for a step. Then physics' AfterSteps moves drawn bodies.
//  3. pointer events (BeforeFrameHooks); the components' frame hooks (UpdateManager: UpdateMe, bucket by bucket, then
//     the newcomers join); routines that wait for a frame or for seconds; tweens (AfterRoutines).
//  4. timelines (Direct), animators (Animate), IK (SolveIk), the puppet (MapPuppet), the late hooks (UpdateManager:
//     LateUpdateMe), then Present (cameras, particles, trails, screen followers), and the services' Present (sound).
//  5. drawing; routines that wait for the end of the frame; destruction of what was doomed.
// Components of one hook run in the order in which they were enabled, so UpdateManager's walk sits among the other
// components of the scene by its own enabling; inside it the buckets go in UpdateOrder.
void World::RunFrame(double realSeconds, const std::function<void()>& draw)
{
    using Wait = RunningRoutine::Wait;

    clock.BeginFrame(realSeconds);
    Tell(&Service::BeginFrame);
    scenes->ServeRequests();
    lifecycle->RunFirstFrames();

    while (clock.NextStep()) {
        Tell(&Service::BeginStep);
        lifecycle->Walk(Hook::Step);
        Tell(&Service::SolveStep);
        lifecycle->Routines().Resume(Wait::Step);
    }
    Tell(&Service::AfterSteps);

    Tell(&Service::BeforeFrameHooks);
    lifecycle->Walk(Hook::Frame);
    lifecycle->Routines().Resume(Wait::Frame);
    Tell(&Service::AfterRoutines);
    for (Hook hook : {Hook::Direct, Hook::Animate, Hook::SolveIk, Hook::MapPuppet, Hook::LateFrame, Hook::Present})
        lifecycle->Walk(hook);
    Tell(&Service::Present);

    if (draw)
        draw();
    lifecycle->Routines().Resume(Wait::EndOfFrame);
    lifecycle->DestroyDoomed();
}

Service& World::Keep(std::size_t index, std::unique_ptr<Service> service)
{
    byClass.resize(std::max(byClass.size(), index + 1));
    if (byClass[index])
        throw std::logic_error("a service was made twice");
    byClass[index] = service.get();
    return *services.emplace_back(std::move(service));
}

void World::Tell(void (Service::*hook)())
{
    for (std::size_t i = 0; i < services.size(); ++i) // By index: a hook may make another service.
        (*services[i].*hook)();
}

Lifecycle& Lifecycle::Current()
{
    return *World::Current().lifecycle;
}

Catalog& Resources()
{
    return *World::Current().catalog;
}

Clock& Time()
{
    return World::Current().clock;
}

RandomSource& Random()
{
    return World::Current().random;
}

SceneManager& Scenes()
{
    return *World::Current().scenes;
}

} // namespace vorrel

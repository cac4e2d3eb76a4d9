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

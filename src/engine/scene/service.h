#pragma once

namespace vorrel {

/// State that belongs to a world as a whole and outlives its scenes: physics, sound, the running tweens.
/// `World::Get` makes one on first use. The hooks are listed in the order of a frame.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void BeginFrame() {}
    virtual void BeginStep() {}  ///< Before the components' step hooks.
    virtual void SolveStep() {}  ///< After them.
    virtual void AfterSteps() {} ///< Once a frame, also when there was no step.
    virtual void BeforeFrameHooks() {}
    virtual void AfterRoutines() {}
    virtual void Present() {} ///< After the components' present hooks, before drawing.
};

} // namespace vorrel

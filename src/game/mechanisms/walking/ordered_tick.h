#pragma once

#include "engine/math/color.h"
#include "game/core/update_from_ex.h"

#include <map>
#include <string>
#include <vector>

namespace vorrel::strida {

/// What the walking scheduler ticks.
class IOrderableTick {
public:
    virtual int getOrder() = 0;
    virtual void tick(float dt) = 0;
    virtual void fixedTick(float dt) = 0;
    virtual bool doParticipateInsUpdate() = 0;
    virtual bool participateInPhysicsUpdate() = 0;

protected:
    ~IOrderableTick() = default;
};

/// A ring buffer of ints with a running sum. Reserved for timing.
class CounterStack {
public:
    explicit CounterStack(int count = 50) { setCount(count); }

    void setCount(int count);
    void setNextValue(int v);
    /// The mean of what is held; 0 when empty.
    float getMid() const { return currentCount == 0 ? 0.0f : float(sum) / float(currentCount); }

    int currentCount = 0;
    int nextIndex = 0;
    long sum = 0;

private:
    std::vector<int> values;
};

/// A ring of rows of named values, one row a physics step: the stepping history of a leg.
class CounterStacksCollection {
public:
    explicit CounterStacksCollection(int count);

    /// Moves to the next row, clears it and stamps it with the game time.
    void next();
    void setValue(const std::string& key, float value) { rows[std::size_t(current)][key] = value; }
    std::map<std::string, float>& getCurrent() { return rows[std::size_t(current)]; }
    std::map<std::string, float>& getRelative(int i);

    int count;
    int current = 0;

private:
    std::vector<std::map<std::string, float>> rows;
};

/// How a history key is shown.
class HistoryInfoBean {
public:
    bool show = true;
    Color color;
    std::string name;

    HistoryInfoBean(std::string beanName, const Color& beanColor) : color(beanColor), name(std::move(beanName)) {}

    static inline const std::string heightRatio = "heightRatio";
    static inline const std::string bipedEarlyStep = "bipedEarlyStep";
    static inline const std::string land = "land";
    static inline const std::string deviation = "deviation";
    static inline const std::string fromAbove = "fromAbove";
    static inline const std::string lt = "lt";
    static inline const std::string lt2 = "lt2";
    static inline const std::string progressPare = "progressPare";
    static inline const std::string devFrom0 = "devFrom0";
    static inline const std::string devFrom1 = "devFrom1";
    static inline const std::string devFrom2 = "devFrom2";
    static inline const std::string devFrom3 = "devFrom3";
    static inline const std::string progressFrom0 = "progressFrom0";
    static inline const std::string progressFrom1 = "progressFrom1";
    static inline const std::string progressFrom2 = "progressFrom2";
    static inline const std::string progressFrom3 = "progressFrom3";
    static inline const std::string progress = "progress";
    static inline const std::string wasTooLong = "wasTooLong";
    static inline const std::string beginStep = "beginStep";
    static inline const std::string switchToBottom = "switchToBottom";
    static inline const std::string legAlt = "legAlt";
    static inline const std::string undockProgress = "undockProgress";
};

/// A hook for tests of the scheduler: it can skip one frame tick in six after a physics step.
class OrderedTicksTest {
public:
    int counter1 = 5;
    int counter2 = 0;

    bool haveToUpdate() { return true; }
    bool haveToFixedUpdate() { return true; }
    bool haveToUpdateAfterFixedUpdate();
};

/// The walking package's own scheduler: every walking component of the program, ticked at most once a frame and once
/// a physics step, sorted by execution order, whatever order the game's scheduler calls them in.
class OrderedTick {
public:
    static inline bool tickInLateUpdate = true;
    static inline std::vector<IOrderableTick*> all;
    static inline std::vector<IOrderableTick*> toAdd;
    static inline bool readyForUpdate = false;
    static inline bool isSorted = false;
    static inline bool readyForfixedUpdate = false;
    static inline std::vector<HistoryInfoBean> historyBeans{{"fixedUpdate", Color(1, 0, 0)},
                                                            {"lateUpdate", Color(0, 1, 0)}};
    static inline OrderedTicksTest* tester = nullptr;

    static void addComponent(IOrderableTick* c);
    static void deleteComponent(IOrderableTick* c);
    /// Moves the last entry into c's place; nothing calls it.
    static void deleteComponentFast(IOrderableTick* c);
    static void setUnsorted() { isSorted = false; }
    static int compareOrderable(IOrderableTick* a, IOrderableTick* b) { return a->getOrder() - b->getOrder(); }
    static void finishCurrentUpdateCycle() { readyForUpdate = true; }

    /// The frame pass. An exception ends it for this frame and is logged.
    static void tick(float dt);
    /// Ticks everything in its present order without any check; nothing calls it.
    static void forceTick(float dt);

    static void onEngineUpdate();
    static void onEngineLateUpdate();
    static void onEngineFixedUpdate();
    static void onEngineLateFixedUpdate();

    /// Back to the state at start-up, for a new world.
    static void clearForNewWorld();
};

/// A walking component: the game's scheduler delivers its calls, and the walking scheduler ticks it in order.
class OrderedComponent : public UpdateFromEx, public IOrderableTick {
public:
    /// In a later bucket of the game's scheduler than controllers such as the robot's, whose physics-step call must
    /// write the engine's targets before the walking scheduler runs its pass.
    static constexpr int walkingBucket = 1;

    OrderedComponent() { order = walkingBucket; }

    int executionOrder = 0;
    bool participateInUpdate = true;
    bool participateInFixedUpdate = false;
    CounterStack counterStack{50};
    bool coroutineOwner = false;
    float lastExecutionOrder = 0;
    static inline bool coroutineStarted = false;

    int getOrder() override { return executionOrder; }
    void fixedTick(float dt) override { tick(dt); }
    bool doParticipateInsUpdate() override { return participateInUpdate; }
    bool participateInPhysicsUpdate() override { return participateInFixedUpdate; }

    void UpdateMe() override { OrderedTick::onEngineUpdate(); }
    void LateUpdateMe() override { OrderedTick::onEngineLateUpdate(); }
    void FixedUpdateMe() override;

    /// After settings were edited: a changed order re-sorts the scheduler.
    virtual void OnValidate();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine startAfterPhysics();

    RoutineHandle afterPhysics;
};

/// An orderable that is not a component; nothing derives from it.
class OrderableTick : public IOrderableTick {
public:
    int executionOrder = 0;
    bool _participateInUpdate = true;
    bool _participateInPhysicsUpdate = false;

    int getOrder() override { return executionOrder; }
    void tick(float) override {}
    void fixedTick(float) override {}
    bool doParticipateInsUpdate() override { return _participateInUpdate; }
    bool participateInPhysicsUpdate() override { return _participateInPhysicsUpdate; }
};

} // namespace vorrel::strida

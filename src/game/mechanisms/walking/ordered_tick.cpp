/*
 * Runs the walking components in shared, sorted passes. Each enabled component forwards its engine
 * callbacks to the same static scheduler; the first call of a phase does the whole pass and lowers
 * a flag, so the others return at once. The opposite frame callback raises the frame flag again,
 * and one routine, owned by a single component, raises the physics flag after a step.
 */
#include "game/mechanisms/walking/ordered_tick.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"

#include <algorithm>

namespace vorrel::strida {

void CounterStack::setCount(int count)
{
    // At least one slot, so the modulo in setNextValue never divides by zero.
    values.assign(std::size_t(std::max(count, 1)), 0);
    currentCount = 0;
    nextIndex = 0;
    sum = 0;
}

void CounterStack::setNextValue(int v)
{
    const int count = int(values.size());
    // Replaces the old slot's share of the sum: with 4, 5, 6 held, writing 10 over 4 moves it from
    // 15 to 21. Unused slots hold 0.
    sum += v - values[std::size_t(nextIndex)];
    values[std::size_t(nextIndex)] = v;
    currentCount = std::min(currentCount + 1, count);
    nextIndex = (nextIndex + 1) % count;
}

CounterStacksCollection::CounterStacksCollection(int rowCount) : count(rowCount), rows(std::size_t(rowCount)) {}

void CounterStacksCollection::next()
{
    current = (current + 1) % count;
    // The row is reused, so keys from its previous round must go.
    rows[std::size_t(current)].clear();
    rows[std::size_t(current)]["time"] = Time().Now();
}

std::map<std::string, float>& CounterStacksCollection::getRelative(int i)
{
    // 0 is the current row, -1 the one before. The second modulo fixes negative remainders: count
    // 5, current 1, i = -3 gives row 3.
    return rows[std::size_t(((current + i) % count + count) % count)];
}

bool OrderedTicksTest::haveToUpdateAfterFixedUpdate()
{
    // From 5, five calls return true, then the sixth returns false and resets.
    if (--counter1 >= 0)
        return true;
    counter1 = 5;
    return false;
}

void OrderedTick::addComponent(IOrderableTick* c)
{
    all.push_back(c);
    isSorted = false;
}

void OrderedTick::deleteComponent(IOrderableTick* c)
{
    // Erasing keeps the order of the rest, so no new sort is needed.
    if (auto found = std::ranges::find(all, c); found != all.end())
        all.erase(found);
    std::erase(toAdd, c);
}

void OrderedTick::deleteComponentFast(IOrderableTick* c)
{
    if (auto found = std::ranges::find(all, c); found != all.end()) {
        *found = all.back();
        all.pop_back();
    }
    isSorted = false;
}

void OrderedTick::tick(float dt)
{
    if (!readyForUpdate)
        return;
    if (!isSorted) {
        all.insert(all.end(), toAdd.begin(), toAdd.end());
        toAdd.clear();
        // The sort is not stable: components of equal order may run in either sequence.
        std::ranges::sort(all, [](IOrderableTick* a, IOrderableTick* b) { return compareOrderable(a, b) < 0; });
        isSorted = true;
    }
    try {
        // Indexing stays valid if a tick adds a component and the vector reallocates.
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i]->doParticipateInsUpdate())
                all[i]->tick(dt);
        }
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
    // Lowered after an exception too, so the next caller does not repeat the pass.
    readyForUpdate = false;
}

void OrderedTick::forceTick(float dt)
{
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->tick(dt);
}

void OrderedTick::onEngineUpdate()
{
    if (tickInLateUpdate)
        finishCurrentUpdateCycle();
    else
        tick(Time().Delta());
}

void OrderedTick::onEngineLateUpdate()
{
    if (tickInLateUpdate)
        tick(Time().Delta());
    else
        finishCurrentUpdateCycle();
}

void OrderedTick::onEngineFixedUpdate()
{
    if (!readyForfixedUpdate)
        return;
    const float dt = Clock::stepLength;
    // Uses the order left by the last tick(), which does the sorting.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->participateInPhysicsUpdate())
            all[i]->fixedTick(dt);
    }
    readyForfixedUpdate = false;
    readyForUpdate = true;
}

void OrderedTick::onEngineLateFixedUpdate()
{
    readyForfixedUpdate = true;
    if (tester) {
        if (tester->haveToUpdateAfterFixedUpdate())
            tick(Clock::stepLength);
        readyForUpdate = false;
    }
}

void OrderedTick::clearForNewWorld()
{
    all.clear();
    toAdd.clear();
    readyForUpdate = !tickInLateUpdate;
    isSorted = false;
    readyForfixedUpdate = false;
    // Lets the new world's first component start its own routine.
    OrderedComponent::coroutineStarted = false;
}

void OrderedComponent::FixedUpdateMe()
{
    if (!coroutineStarted)
        afterPhysics = StartRoutine(startAfterPhysics());
    OrderedTick::onEngineFixedUpdate();
}

void OrderedComponent::OnValidate()
{
    if (float(executionOrder) != lastExecutionOrder) {
        lastExecutionOrder = float(executionOrder);
        OrderedTick::setUnsorted();
    }
}

void OrderedComponent::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    OrderedTick::addComponent(this);
}

void OrderedComponent::OnDisabled()
{
    UpdateFromEx::OnDisabled();
    OrderedTick::deleteComponent(this);
    // Clearing the shared flag lets another component start the routine at its next physics call.
    if (coroutineOwner) {
        afterPhysics.Stop();
        coroutineStarted = false;
        coroutineOwner = false;
    }
}

Routine OrderedComponent::startAfterPhysics()
{
    coroutineStarted = true;
    coroutineOwner = true;
    for (;;) {
        co_await NextStep{};
        OrderedTick::onEngineLateFixedUpdate();
    }
}

} // namespace vorrel::strida

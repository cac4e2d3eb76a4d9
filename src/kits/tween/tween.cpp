/*
 * Plays tweens by turning elapsed time into written values. A started tween joins the runner's
 * list at once; appending moves it out of that list into its parent, which plays it from then on.
 * The runner, GoTo and Complete all end in ShowAt, which hands each step the time left over by
 * those before it. Ending a tween only marks it, and the runner erases it after its next pass.
 */
#include "kits/tween/tween.h"

#include "engine/scene/world.h"

#include <utility>

namespace vorrel {

/// Owns and advances the world's tweens, oldest first.
class TweenRunner : public Service {
public:
    std::vector<std::unique_ptr<Tween>> tweens; ///< Null where one has become a step of another.

    void AfterRoutines() override
    {
        // Counted first and walked by index, as a callback may start a tween and grow the vector;
        // the newcomer waits for the next update.
        const std::size_t count = tweens.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Tween* tween = tweens[i].get(); tween && tween->IsPlaying()) {
                tween->elapsed += tween->unscaled ? Time().RealDelta() : Time().Delta();
                tween->ShowAt(tween->elapsed, true);
            }
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween || tween->isOver || tween->HasLostTarget(); });
    }
};

namespace {

/// Keeps a tween of a whole number of frames from lasting one more through rounding.
constexpr float timeSlack = 1e-5f;

std::vector<std::unique_ptr<Tween>>& AllTweens()
{
    return World::Get<TweenRunner>().tweens;
}

} // namespace

Tween& Tween::Start(Referable* target, float seconds, Opener opener)
{
    Tween& tween = *AllTweens().emplace_back(std::make_unique<Tween>());
    tween.target = target;
    tween.hasTarget = target != nullptr;
    tween.length = std::max(seconds, 0.0f);
    tween.open = std::move(opener);
    return tween;
}

void Tween::KillAllOf(Referable& owner, bool complete)
{
    const std::size_t count = AllTweens().size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = AllTweens()[i].get();
        if (!tween || tween->target.Get() != &owner)
            continue;
        if (complete)
            tween->Complete();
        tween->Kill();
    }
}

Tween& Tween::SetEase(Ease newEase)
{
    ease = newEase;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaled(bool isUnscaled)
{
    unscaled = isUnscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action)
{
    completions.push_back(std::move(action));
    return *this;
}

Tween& Tween::Append(Tween& step)
{
    const auto owned = std::ranges::find(AllTweens(), &step, &std::unique_ptr<Tween>::get);
    // Leaves a null slot instead of erasing, so that a loop over the list keeps its indices. A
    // step that is no longer in the list is ignored.
    if (owned != AllTweens().end() && &step != this)
        steps.push_back(std::move(*owned));
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> action)
{
    return Append(Start(nullptr, 0.0f, {}).OnComplete(std::move(action)));
}

void Tween::GoTo(float seconds)
{
    isHeld = true;
    Rewind();
    ShowAt(seconds, false);
}

void Tween::Rewind()
{
    if (isOver || HasLostTarget())
        return;
    // Backwards, so that where two steps write one property, the earlier step's start value is
    // what remains.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        (*step)->Rewind();
    if (write)
        write(0.0f);
}

void Tween::Complete()
{
    ShowAt(Duration(), true);
}

float Tween::Duration() const
{
    float total = delay + length;
    for (const auto& step : steps)
        total += step->Duration();
    return total;
}

void Tween::ShowAt(float time, bool withCallbacks)
{
    float remaining = time - delay;
    if (isOver || HasLostTarget() || remaining < -timeSlack)
        return;
    // Emptied as it is called, so the start value is read once, after the delay.
    if (open)
        write = std::exchange(open, nullptr)();
    // A length of 0 takes the first branch, which avoids dividing by it.
    if (write)
        write(remaining + timeSlack >= length ? 1.0f : Eased(ease, remaining / length));
    remaining -= length;

    for (std::size_t i = 0; i < steps.size() && !isOver; ++i) {
        // With no delay or length of its own and steps of 1 s and 2 s, time 1.5 gives the first
        // 1.5 and the second 0.5.
        steps[i]->ShowAt(remaining, withCallbacks);
        remaining -= steps[i]->Duration();
    }
    if (withCallbacks && !isOver && remaining >= -timeSlack) {
        // Set before the callbacks, so that one calling Complete again does not run them twice.
        isOver = true;
        for (const auto& action : std::exchange(completions, {}))
            action();
    }
}

} // namespace vorrel

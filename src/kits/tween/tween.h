#pragma once

#include "engine/base/ref.h"
#include "kits/tween/ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace vorrel {

/// A change over time. The functions of tweens.h start one and return it for further set-up; keep it as a
/// `Ref<Tween>`, which tests false once it has ended. It dies with its target, takes its start value at its first
/// update, and lands exactly on its end value. Of two that write the same property, the later one wins.
class Tween : public Referable {
public:
    /// Shows the tween at an eased progress, which is exactly 1 at the end.
    using Writer = std::function<void(float progress)>;

    /// Called at the first update: reads the start value and gives the writer.
    using Opener = std::function<Writer()>;

    /// Starts a tween. Without a target it lives until it ends or is killed.
    static Tween& Start(Referable* target, float seconds, Opener opener);

    /// Ends every tween of the target, at its end value and with its callbacks if `complete`.
    static void KillAllOf(Referable& target, bool complete = false);

    /// OutQuad unless set.
    Tween& SetEase(Ease newEase);
    Tween& SetDelay(float seconds);

    /// Runs on real time, so also while the game is paused.
    Tween& SetUnscaled(bool isUnscaled = true);
    Tween& OnComplete(std::function<void()> action);

    /// Makes a newly started tween the next step of this one, with its own ease, delay and callbacks.
    Tween& Append(Tween& step);
    Tween& AppendCallback(std::function<void()> action);

    /// Stops advancing and shows the tween at a time of the caller's choice. No callbacks run.
    void GoTo(float seconds);

    /// Jumps to the end and runs the callbacks.
    void Complete();

    /// Stops where it is. A Ref to it tests false only after the next update; IsPlaying is false at once.
    void Kill() { isOver = true; }

    bool IsPlaying() const { return !isOver && !isHeld; }
    float Duration() const;

private:
    friend class TweenRunner;

    bool HasLostTarget() const { return hasTarget && !target; }
    void Rewind();
    void ShowAt(float time, bool withCallbacks);

    Ref<Referable> target;
    bool hasTarget = false;
    Opener open;
    Writer write;
    std::vector<std::unique_ptr<Tween>> steps;
    std::vector<std::function<void()>> completions;
    Ease ease = Ease::OutQuad;
    float length = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    bool unscaled = false;
    bool isHeld = false;
    bool isOver = false;
};

} // namespace vorrel

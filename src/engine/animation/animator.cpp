/*
 * Plays a controller's states and poses objects from them, one step per OnAnimate. A step serves a
 * pending request, takes at most one transition, advances the playbacks, tells the hooks, and then
 * applies the pose, root motion and events. The playbacks are the shared state: the front one is
 * what CurrentState reports, while the back one decides transitions and events. Parameters of each
 * kind live as floats in one array, which the controller's conditions index directly.
 */
#include "engine/animation/animator.h"

#include "engine/render/camera.h"
#include "engine/time/clock.h"

namespace vorrel {
namespace {

constexpr int longestPoseInterval = 6; ///< Frames.

} // namespace

int Animator::IndexOf(std::string_view parameter) const
{
    // An unknown name gives the size of the list, which callers take as "not found".
    return int(std::ranges::find(parameterNames, parameter) - parameterNames.begin());
}

void Animator::SetFloat(std::string_view parameter, float value)
{
    // A new name is appended, which lets parameters be set before Bind has run. NaN and infinity
    // become 0, so conditions compare finite numbers.
    const int index = IndexOf(parameter);
    if (index == int(parameterNames.size())) {
        parameterNames.emplace_back(parameter);
        parameterValues.emplace_back();
    }
    parameterValues[index] = std::isfinite(value) ? value : 0.0f;
}

void Animator::SetBool(std::string_view parameter, bool value)
{
    SetFloat(parameter, value ? 1.0f : 0.0f);
}

void Animator::SetInt(std::string_view parameter, int value)
{
    // Whole numbers beyond 16,777,216 may be rounded, as a float can't hold each of them.
    SetFloat(parameter, float(value));
}

void Animator::SetTrigger(std::string_view parameter)
{
    // The value stays 1 until a transition uses it or ResetTrigger clears it, so a trigger set too
    // early can still fire later.
    SetBool(parameter, true);
}

void Animator::ResetTrigger(std::string_view parameter)
{
    SetBool(parameter, false);
}

float Animator::GetFloat(std::string_view parameter) const
{
    const int index = IndexOf(parameter);
    return index < int(parameterValues.size()) ? parameterValues[index] : 0.0f;
}

bool Animator::GetBool(std::string_view parameter) const
{
    return GetFloat(parameter) != 0.0f;
}

int Animator::GetInt(std::string_view parameter) const
{
    return int(GetFloat(parameter));
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    // One request is kept, so a later Play or CrossFade in the same frame replaces this one.
    request = Request{std::string(state), normalizedTime, 0.0f};
}

void Animator::CrossFade(std::string_view state, float seconds)
{
    request = Request{std::string(state), 0.0f, seconds};
}

const std::string& Animator::CurrentState() const
{
    static const std::string noState;
    if (!playbacks.empty())
        return playbacks.front().State().name;
    // Before the first step this names the controller's first state, which exists because the
    // controller's constructor rejects an empty list.
    return controller ? controller->States().front().name : noState;
}

float Animator::NormalizedTime() const
{
    return playbacks.empty() ? 0.0f : playbacks.front().NormalizedTime();
}

AnimatorStateHook& Animator::AdoptStateHook(std::string_view state, std::unique_ptr<AnimatorStateHook> hook)
{
    // The hook lives on the heap, so the returned reference stays valid when the list grows.
    stateHooks.push_back({std::string(state), std::move(hook)});
    return *stateHooks.back().hook;
}

void Animator::Tell(const AnimatorController::State& state, void (AnimatorStateHook::*call)(Animator&))
{
    for (std::size_t i = 0; i < stateHooks.size(); ++i) { // By index: a hook may add another.
        if (stateHooks[i].state == state.name)
            (*stateHooks[i].hook.*call)(*this);
    }
}

void Animator::OnAnimate()
{
    if (!controller)
        return;
    const bool isNew = bound != controller;
    if (isNew)
        Bind();
    // Comes before the default entry, so a Play made before the first step starts in its own state
    // and the first state's hooks stay silent.
    ServeRequest();
    if (playbacks.empty())
        Enter(0, 0.0f, 0.0f);
    // Runs before the advance, so exit times are judged by the time reached in the previous step.
    TakeTransition();

    const float seconds = speed * (usesRealTime ? Time().RealDelta() : Time().Delta());
    for (StatePlayback& playback : playbacks)
        playback.Advance(seconds, parameterValues);
    DropHiddenStates();
    // Hooks may call Play or CrossFade here: these only store a request, so the list isn't changed
    // during the loop.
    for (const StatePlayback& playback : playbacks)
        Tell(playback.State(), &AnimatorStateHook::OnStateUpdate);

    if (!IsActiveAndEnabled()) // A hook has handed the skeleton to something else.
        return;
    if (isNew || IsPoseDue())
        posed->Apply(playbacks);
    MoveRoot();
    ReportEvents();
}

void Animator::Bind()
{
    // Playbacks and posed objects point into the old controller, so they go before `bound` lets go
    // of it. No exit hooks are told.
    playbacks.clear();
    posed.emplace(Object(), *controller);
    bound = controller;

    // Values move by name into the controller's order. With "Speed" = 3 at index 0 and a
    // controller listing "Jump", "Speed", the 3 ends up at index 1; names the controller lacks
    // follow after its own.
    const std::vector<std::string> earlierNames = std::exchange(parameterNames, bound->Parameters());
    const std::vector<float> earlierValues = std::exchange(parameterValues, std::vector<float>(parameterNames.size()));
    for (std::size_t i = 0; i < earlierNames.size(); ++i)
        SetFloat(earlierNames[i], earlierValues[i]);
}

void Animator::ServeRequest()
{
    if (!request)
        return;
    // Cleared before the state is looked up, so a request for an unknown state is dropped and not
    // tried again.
    const Request wanted = *std::exchange(request, std::nullopt);
    const int state = bound->FindState(wanted.state);
    if (state == AnimatorController::none)
        return;
    // Seeking tells no enter or exit hooks. During a fade, or with a fade asked for, the same
    // state is entered anew instead.
    if (wanted.fade <= 0.0f && playbacks.size() == 1 && CurrentState() == wanted.state)
        playbacks.front().Seek(wanted.normalizedTime);
    else
        Enter(state, wanted.normalizedTime, playbacks.empty() ? 0.0f : wanted.fade);
}

void Animator::TakeTransition()
{
    const StatePlayback& newest = playbacks.back();
    // The first match in list order wins. A transition without conditions needs only its exit
    // time.
    for (const AnimatorController::Transition& transition : newest.State().transitions) {
        if (newest.NormalizedTime() < transition.exitTime ||
            !std::ranges::all_of(transition.conditions, [&](const auto& condition) { return Holds(condition); }))
            continue;
        // Only the triggers of the transition taken are used up, and before Enter, so an enter
        // hook can set one again.
        for (const AnimatorController::Condition& condition : transition.conditions) {
            if (condition.test == AnimatorCondition::Test::Triggered)
                parameterValues[condition.parameter] = 0.0f;
        }
        Enter(transition.to, 0.0f, transition.fade);
        return;
    }
}

bool Animator::Holds(const AnimatorController::Condition& condition) const
{
    const float value = parameterValues[condition.parameter];
    switch (condition.test) {
    case AnimatorCondition::Test::Above:
        return value > condition.value;
    case AnimatorCondition::Test::Below:
        return value < condition.value;
    default:
        // Triggered lands here too; exact comparison works for flags stored as 0 or 1.
        return value == condition.value;
    }
}

void Animator::Enter(int state, float normalizedTime, float fade)
{
    playbacks.emplace_back(bound->States()[state], normalizedTime, fade);
    // Dropping comes first, so if the new state hides the old ones at once, their exit hooks run
    // before its enter hook. With a longer fade the enter hook comes first.
    DropHiddenStates();
    Tell(bound->States()[state], &AnimatorStateHook::OnStateEnter);
}

void Animator::DropHiddenStates()
{
    // Needs at least one playback. Once a later one has fully faded in, those before it are hidden
    // and leave from the front: with A, B and a finished C, A goes, then B, and C stays.
    while (std::any_of(playbacks.begin() + 1, playbacks.end(), std::mem_fn(&StatePlayback::HasFadedIn))) {
        const AnimatorController::State& left = playbacks.front().State();
        playbacks.erase(playbacks.begin());
        Tell(left, &AnimatorStateHook::OnStateExit);
    }
}

void Animator::MoveRoot()
{
    if (!applyRootMotion)
        return;
    RootMotion motion = playbacks.front().Travelled();
    for (const StatePlayback& playback : std::span(playbacks).subspan(1))
        motion = Mix(motion, playback.Travelled(), playback.Weight());

    SceneObject& body = Object();
    const Quat facing = body.Rotation();
    // Takes the motion from the body's frame to the world's. For a body yawed 90 degrees, a step
    // along its own Z becomes one along the world's X.
    motion = {facing * (body.WorldScale() * motion.movement), facing * motion.turn * Inverse(facing)};
    if (rootMoved.IsEmpty())
        body.SetPose(body.Position() + motion.movement, glm::normalize(motion.turn * facing));
    else
        rootMoved(motion);
}

void Animator::ReportEvents()
{
    std::vector<AnimationEvent> passed;
    playbacks.back().CollectEvents(passed);
    for (const AnimationEvent& event : passed)
        clipEvent(event);
}

bool Animator::IsPoseDue() const
{
    const Camera* camera = fullRateDistance > 0.0f ? Camera::Main() : nullptr;
    if (!camera)
        return true;
    const float distance = Distance(camera->Object().Position(), Object().Position());
    // With a full rate distance of 10, a body 25 metres away gets 1 + 2.5, cut to 3, so it poses
    // every third frame. The cap applies before the cast, so a huge distance can't overflow the
    // int.
    const int interval = int(std::min(1.0f + distance / fullRateDistance, float(longestPoseInterval)));
    return (Time().Frame() + Object().Id()) % interval == 0; // The id spreads a crowd over the frames.
}

} // namespace vorrel

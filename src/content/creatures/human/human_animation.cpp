#include "content/creatures/human/human_animation.h"

#include "content/creatures/human.h"
#include "content/creatures/human/human_clips.h"

namespace vorrel {
namespace {

/// Back to the ground's blend once a one-off movement is nearly done.
constexpr float backToGround = 0.92f;

void AddGround(std::vector<AnimatorState>& states, std::vector<AnimatorTransition>& transitions,
               const HumanGroundClips& clips)
{
    states.push_back({.name = humanRestState, .blend = {"Forward", clips.moving, BlendTree::Pace::GroundSpeed}});
    const auto once = [&](const std::string& name, const ClipPtr& clip) {
        states.push_back({name, clip});
        transitions.push_back({.from = name, .to = humanRestState, .fade = 0.2f, .exitTime = backToGround});
    };
    once("Air.Jump", clips.jump);
    states.push_back({"Air.Falling", clips.falling});
    once("Air.Hard Landing", clips.hardLanding);
    once("Roll", clips.roll);
    once("Sword", clips.sword);
    once("Lightsaber", clips.lightsaber);
    once("Greet", clips.greet);
    once("Dance", clips.dance);

    states.push_back({"Punch", clips.punch});
    transitions.push_back({humanRestState, "Punch", {when::Is("IsAttacking")}, 0.1f});
    transitions.push_back({"Punch", humanRestState, {when::IsNot("IsAttacking")}, 0.2f});

    for (const char* trigger : {"Roll", "Sword", "Lightsaber", "Greet", "Dance"})
        transitions.push_back({"", trigger, {when::Triggered(trigger)}, 0.1f});
    transitions.push_back({"", humanRestState, {when::Triggered("VStateChanged")}, 0.1f});
}

} // namespace

ControllerPtr HumanController()
{
    const HumanGroundClips ground = MakeHumanGroundClips(HumanAnatomy());
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    AddGround(states, transitions, ground);
    return MakeController(states, transitions);
}

} // namespace vorrel

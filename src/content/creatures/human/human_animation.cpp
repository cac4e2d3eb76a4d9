/*
 * Assembles the controller for the player's human form from two sets of clips, one for the ground
 * and one for climbing. Ground states come with transitions driven by triggers and a flag, and
 * one-off movements return to the rest state by themselves. Climbing states are only listed, for
 * abilities to cross-fade to by name. `HumanController` gathers both sets in the same lists and
 * makes the controller from them.
 */
#include "content/creatures/human/human_animation.h"

#include "content/creatures/human.h"
#include "content/creatures/human/human_climb_clips.h"
#include "content/creatures/human/human_clips.h"

namespace vorrel {
namespace {

/// Back to the ground's blend once a one-off movement is nearly done.
constexpr float backToGround = 0.92f;

void AddGround(std::vector<AnimatorState>& states, std::vector<AnimatorTransition>& transitions,
               const HumanGroundClips& clips)
{
    states.push_back({.name = humanRestState, .blend = {"Forward", clips.moving, BlendTree::Pace::GroundSpeed}});
    // Pairs a state with an unconditional way back, so that a one-off can't be added without its
    // return. A clip of 1 s begins to fade out at 0.92 s.
    const auto once = [&](const std::string& name, const ClipPtr& clip) {
        states.push_back({name, clip});
        transitions.push_back({.from = name, .to = humanRestState, .fade = 0.2f, .exitTime = backToGround});
    };
    once("Air.Jump", clips.jump);
    // Not a one-off: a fall has no set length, so no exit time ends it.
    states.push_back({"Air.Falling", clips.falling});
    once("Air.Hard Landing", clips.hardLanding);
    once("Roll", clips.roll);
    once("Sword", clips.sword);
    once("Lightsaber", clips.lightsaber);
    once("Greet", clips.greet);
    once("Dance", clips.dance);

    // Held by a flag instead of a trigger: punching lasts while "IsAttacking" is set, and the flag
    // starts it from the rest state.
    states.push_back({"Punch", clips.punch});
    transitions.push_back({humanRestState, "Punch", {when::Is("IsAttacking")}, 0.1f});
    transitions.push_back({"Punch", humanRestState, {when::IsNot("IsAttacking")}, 0.2f});

    // One string serves as both trigger and state name, so a rename must also cover the `once`
    // calls above.
    for (const char* trigger : {"Roll", "Sword", "Lightsaber", "Greet", "Dance"})
        transitions.push_back({"", trigger, {when::Triggered(trigger)}, 0.1f});
    transitions.push_back({"", humanRestState, {when::Triggered("VStateChanged")}, 0.1f});
}

void AddClimbing(std::vector<AnimatorState>& states, const HumanClimbClips& clips)
{
    // The two shimmies blend over "Horizontal", with clips at -1, 0 and 1 for left, still and
    // right. The ladder does the same over "Forward" for down, still and up.
    states.push_back({.name = "Climb.Braced", .blend = {"Horizontal", clips.braced}});
    states.push_back({.name = "Climb.Hanging", .blend = {"Horizontal", clips.hanging}});
    states.push_back({.name = "Climb.Ladder", .blend = {"Forward", clips.ladder}});
    const std::pair<const char*, ClipPtr> named[] = {
        {"Climb.LookToJump", clips.lookToJump},
        {"Climb.Brace From Down", clips.braceFromDown},
        {"Climb.Brace From Top", clips.braceFromTop},
        {"Climb.Begin Hang", clips.beginHang},
        {"Climb.Brace Climb Up", clips.bracedClimbUp},
        {"Climb.Hang Climb Up", clips.hangClimbUp},
        {"Climb.Hop Up", clips.hopUp},
        {"Climb.Brace Jump Back", clips.jumpBack},
        {"Climb.Jump Left", clips.jumpLeft},
        {"Climb.Jump Right", clips.jumpRight},
        {"Climb.Drop from braced", clips.dropBraced},
        {"Climb.Drop from Hang", clips.dropHang},
        {"Climb.Hang to Braced", clips.hangToBraced},
        {"Climb.Braced to Hang", clips.bracedToHang},
        {"Climb.Braced Turn Left", clips.bracedTurnLeft},
        {"Climb.Braced Turn Right", clips.bracedTurnRight},
        {"Climb.Hang Turn Left", clips.hangTurnLeft},
        {"Climb.Hang Turn Right", clips.hangTurnRight},
        {"Climb.Step Up", clips.stepUp},
        {"Climb.Lower Climb", clips.lowerClimb},
        {"Climb.Drop to Ledge Bellow", clips.dropToLedge},
    };
    for (const auto& [name, clip] : named)
        states.push_back({name, clip});
}

} // namespace

ControllerPtr HumanController()
{
    const HumanGroundClips ground = MakeHumanGroundClips(HumanAnatomy());
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    AddGround(states, transitions, ground);
    AddClimbing(states, MakeHumanClimbClips(HumanAnatomy()));
    return MakeController(states, transitions);
}

} // namespace vorrel

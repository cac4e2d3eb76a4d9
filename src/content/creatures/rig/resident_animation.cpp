/*
 * Builds the controller of a creature that lives its own life: it grazes, sits, attacks, dies and
 * walks where it is steered. The clips made here carry events, placed as parts of the clip, that
 * tell the listener when to eat, sleep, strike or die. The controller takes the caller's gaits,
 * swaps the first clip for an idle, and uses the same blend for "Move" and for steered walking.
 * Bools lead from "Move" to the actions, while speed and turning lead to the steered states.
 * Upright and four-legged bodies share the clips but pose different parts.
 */
#include "content/creatures/rig/resident_animation.h"

#include "content/creatures/rig/enemy_animation.h"
#include "content/creatures/rig/envelope.h"
#include "content/creatures/rig/shared_clips.h"
#include "content/creatures/rig/stance.h"

namespace vorrel {
namespace {

// Takes the clip by value, so passing a shared clip leaves the original as it was. Events are
// appended unsorted, so add them in order of time.
AnimationClip WithEvent(AnimationClip clip, std::string name, float at)
{
    clip.events.push_back({std::move(name), 0, at * clip.length});
    return clip;
}

constexpr float steppingSpeed = 0.1f; ///< "Speed" above which a steered walker walks.
constexpr float spotTurn = 45.0f;     ///< Degrees a second of "AngularSpeed" that turn a standing walker on the spot.
constexpr float sharpTurn = 70.0f;    ///< Degrees of "Direction" that make a walker plant a foot and turn.

/// A walker that the locomotion drives leaves "Move" for these; nothing else sets their parameters.
void AddSteeredWalk(std::vector<AnimatorState>& states, std::vector<AnimatorTransition>& transitions,
                    const std::vector<BlendTree::Child>& gaits, const ClipPtr& idle)
{
    // The second gait is the slowest that moves, and its steps serve for turning. A creature with
    // only one gait turns in its idle.
    const ClipPtr& stepping = gaits.size() > 1 ? gaits[1].clip : idle;
    states.push_back({resident::standing, idle});
    states.push_back({.name = resident::walking, .blend = {"MoveSpeed", gaits, BlendTree::Pace::SquaredGroundSpeed}});
    states.push_back({resident::turningOnSpot, stepping});
    states.push_back({resident::plantTurnLeft, stepping});
    states.push_back({resident::plantTurnRight, stepping});
    const auto walks = when::Above("Speed", steppingSpeed);
    const auto stands = when::Below("Speed", steppingSpeed);
    transitions.push_back({"Move", resident::walking, {walks}, 0.2f});
    transitions.push_back({resident::standing, resident::walking, {walks}, 0.2f});
    transitions.push_back({resident::walking, resident::standing, {stands}, 0.3f});
    // The conditions of one transition must hold together, and no turn is both above 45 and below
    // -45, so each way needs its own transition.
    for (const auto& way : {when::Above("AngularSpeed", spotTurn), when::Below("AngularSpeed", -spotTurn)}) {
        transitions.push_back({resident::standing, resident::turningOnSpot, {way, stands}, 0.2f});
        transitions.push_back({"Move", resident::turningOnSpot, {way, stands}, 0.2f});
    }
    transitions.push_back({resident::turningOnSpot, resident::walking, {walks}, 0.2f});
    // The reverse of the two ways above: the walker stands again once its turn is between -45 and
    // 45 degrees a second and it is still slow.
    transitions.push_back({resident::turningOnSpot,
                           resident::standing,
                           {stands, when::Below("AngularSpeed", spotTurn), when::Above("AngularSpeed", -spotTurn)},
                           0.3f});
    transitions.push_back({resident::walking, resident::plantTurnLeft, {when::Below("Direction", -sharpTurn)}, 0.1f});
    transitions.push_back({resident::walking, resident::plantTurnRight, {when::Above("Direction", sharpTurn)}, 0.1f});
    // Leaving a planted turn needs no condition. It goes back to walking after 0.3 of the clip,
    // whatever "Direction" says by then.
    for (const std::string& plant : {resident::plantTurnLeft, resident::plantTurnRight})
        transitions.push_back({.from = plant, .to = resident::walking, .fade = 0.2f, .exitTime = 0.3f});
}

} // namespace

ClipPtr GrazeClip(const Anatomy& anatomy)
{
    // The 14 chews need the 72 keys, about five for each; with the default 24 they would be lost
    // between keys.
    AnimationClip clip = StanceClip(anatomy, {6.0f, true, 72}, [&](float t) {
        const float down = Plateau(t, 0.05f, 0.2f, 0.8f, 0.95f);
        // Scaled by `down`, so the chewing fades away as the head lifts and the loop has no jump.
        const float chew = down * Wave(t, 14);
        Stance stance;
        stance.shift.y = -0.01f * down;
        stance.tail.y = 25.0f * Wave(t, 3);
        // An upright body has to bend its chest and bring its arms up, where a four-legged one
        // just lowers its neck.
        if (anatomy.isUpright) {
            stance.chest.x = 18.0f * down;
            stance.head.x = 10.0f * down + 3.0f * chew;
            stance.MoveArms({{0.1f, 0.55f, 0.1f}}, down);
        } else {
            stance.neck.x = 38.0f * down;
            stance.head.x = 30.0f * down + 4.0f * chew;
            stance.trunk.x = 40.0f * down;
            stance.LayEarsBack(10.0f * down);
        }
        return stance;
    });
    // It calls out before it lowers its head: the standing idle is mixed by speed and reports no events.
    clip = WithEvent(std::move(clip), "AnimalSound", 0.02f);
    // The bites come at 1.8 s and 3.6 s, both while the head is fully down, from 1.2 to 4.8 s.
    clip = WithEvent(std::move(clip), "Eating", 0.3f);
    return Share(WithEvent(std::move(clip), "Eating", 0.6f));
}

ClipPtr SitClip(const Anatomy& anatomy)
{
    AnimationClip clip = StanceClip(anatomy, {4.0f, true, 32}, [&](float t) {
        // Two whole breaths in four seconds, so the end of the loop meets its start.
        const float breath = Wave(t, 2);
        Stance stance;
        if (anatomy.isUpright) {
            stance.shift = {0.0f, -0.42f, -0.25f};
            stance.MoveLegs({{0.05f, 0.4f, 0.55f}, 0.0f, 1.0f});
            stance.MoveArms({{0.0f, 0.25f, 0.3f}});
        } else {
            // A four-legged body sinks less and tilts back, which brings its rear down while the
            // chest stays up.
            stance.shift = {0.0f, -0.25f, -0.1f};
            stance.tilt.x = -22.0f;
            stance.MoveLegs({{0.05f, 0.35f, 0.25f}, 30.0f, 1.0f});
        }
        stance.chest.x = -breath;
        stance.head.x = 4.0f * breath;
        return stance;
    });
    return Share(WithEvent(std::move(clip), "Sleeping", 0.5f));
}

ClipPtr KeelOverClip(const Anatomy& anatomy)
{
    AnimationClip clip = StanceClip(anatomy, {1.2f, false, 24}, [&](float t) {
        // The fall is over at 0.7 of the clip, or 0.84 s, and the body lies still for the rest.
        // The clip does not loop, so it does not stand up again.
        const float fall = SmoothStep(0.0f, 0.7f, t);
        Stance stance;
        stance.tilt.z = 88.0f * fall;
        stance.shift = {0.0f, -0.45f * fall, 0.0f};
        stance.neck.z = 10.0f * fall;
        stance.head.x = -20.0f * fall;
        stance.tail.x = -20.0f * fall;
        stance.LayEarsBack(40.0f * fall);
        stance.MoveLegs({{0.1f, 0.1f, 0.1f}, 0.0f, 1.0f}, fall);
        return stance;
    });
    // Reported at the very start, so that the event does not depend on the clip playing to its
    // end.
    return Share(WithEvent(std::move(clip), "Death", 0.0f));
}

ClipPtr ButtClip(const Anatomy& anatomy)
{
    AnimationClip clip = StanceClip(anatomy, {0.5f, true, 16}, [&](float t) {
        // Zero at both ends, so repeated butts join smoothly. The peak is at 0.225 s, and the
        // event below fires at 0.2 s, just before it.
        const float lunge = Pulse(t, 0.0f, 0.45f, 1.0f);
        Stance stance;
        stance.shift = {0.0f, -0.04f * lunge, 0.15f * lunge};
        stance.neck.x = 30.0f * lunge;
        stance.head.x = 15.0f * lunge;
        stance.trunk.x = -60.0f * lunge;
        stance.LayEarsBack(45.0f * lunge);
        if (anatomy.isUpright)
            stance.MoveArms({{0.0f, 0.3f, 0.6f}}, lunge);
        return stance;
    });
    return Share(WithEvent(std::move(clip), "Attacking", 0.4f));
}

ControllerPtr ResidentAnimation(const Anatomy& anatomy, const ResidentClips& clips)
{
    // A copy, because the first clip is replaced below and the caller's set must stay as it is.
    std::vector<BlendTree::Child> gaits = clips.gaits;
    // The list must not be empty. Only the clip changes: the first entry keeps its threshold, so
    // it has to be the gait for standing still.
    gaits.front().clip = IdleClip(anatomy);
    // A clip from the caller gets its "Attacking" event here at 0.3 of its length; the butt
    // already has its own.
    const ClipPtr attack = clips.attack ? Share(WithEvent(*clips.attack, "Attacking", 0.3f)) : ButtClip(anatomy);

    std::vector<AnimatorState> states{
        {.name = "Move", .blend = {"MoveSpeed", gaits, BlendTree::Pace::SquaredGroundSpeed}}};
    std::vector<AnimatorTransition> transitions;
    AddSteeredWalk(states, transitions, gaits, gaits.front().clip);
    // The parameter's name is also the state's name, so the transitions below can use one string
    // for both.
    const auto addWhile = [&](const std::string& parameter, const ClipPtr& clip, float fadeOut) {
        states.push_back({parameter, clip});
        transitions.push_back({"Move", parameter, {when::Is(parameter)}, 0.3f});
        // A fade of 0 means that there is no way back, which is how death stays final.
        if (fadeOut > 0.0f)
            transitions.push_back({parameter, "Move", {when::IsNot(parameter)}, fadeOut});
    };
    addWhile(resident::rest, GrazeClip(anatomy), 0.4f);
    addWhile(resident::attack, attack, 0.2f);
    addWhile(resident::sit, SitClip(anatomy), 0.5f);
    // Adds only the way from "Move"; the loop below adds the ways from the other actions.
    addWhile(resident::death, KeelOverClip(anatomy), 0.0f);
    // Death wins over whatever the animal was at.
    for (const std::string& from : {resident::rest, resident::attack, resident::sit})
        transitions.push_back({from, resident::death, {when::Is(resident::death)}, 0.2f});
    return MakeController(states, transitions);
}

} // namespace vorrel

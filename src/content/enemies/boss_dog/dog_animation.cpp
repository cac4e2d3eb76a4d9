/*
 * Writes the giant dog's animation clips in code and joins them into two controllers, one for the
 * fighting dog and one for its armless body. Turns and Shifts make the track of one bone, the clip
 * functions combine tracks with timed events, and the controllers turn clips into states entered
 * by triggers. Bones, events and triggers are matched by their text, so a name changed here must
 * change where it is received or fired. The moves that go back to Idle end with their bones at
 * rest, which keeps the blend back smooth.
 */
#include "content/enemies/boss_dog/dog_animation.h"

#include "content/creatures/rig/enemy_animation.h"
#include "content/enemies/boss_dog/dog_models.h"

namespace vorrel {
namespace {

using namespace models;

/// A bone's turns, in degrees, at times in seconds.
AnimationTrack Turns(const char* bone, std::initializer_list<std::pair<float, Vec3>> keys)
{
    // Keys are stored in the order given and nothing sorts them here, so list them by rising time.
    AnimationTrack track{.target = bone};
    for (const auto& [time, degrees] : keys)
        track.rotation.keys.push_back({time, Euler(degrees)});
    return track;
}

/// A bone's moves from where it rests.
AnimationTrack Shifts(const char* bone, std::initializer_list<std::pair<float, Vec3>> keys)
{
    // A position key replaces the bone's local position, so its rest place is added to every
    // offset. An offset of {} therefore means "at rest"; without the sum it would pull the bone to
    // its parent's origin.
    const Skeleton& bones = DogBones();
    const Vec3 rest = bones.LocalPosition(bones.Find(bone));
    AnimationTrack track{.target = bone};
    for (const auto& [time, offset] : keys)
        track.position.keys.push_back({time, rest + offset});
    return track;
}

ClipPtr Idle()
{
    // Every track ends on the value it began with, so the loop has no visible jump. The tail makes
    // two full wags in the three seconds.
    return Share({.length = 3.0f,
                  .loops = true,
                  .tracks = {Turns(dog_bone::chest, {{0, {0, 0, 0}}, {1.5f, {-2, 0, 0}}, {3, {0, 0, 0}}}),
                             Turns(dog_bone::head, {{0, {0, -8, 0}}, {1.5f, {4, 8, 0}}, {3, {0, -8, 0}}}),
                             Turns(dog_bone::tail, {{0, {0, -20, 0}},
                                                    {0.75f, {0, 20, 0}},
                                                    {1.5f, {0, -20, 0}},
                                                    {2.25f, {0, 20, 0}},
                                                    {3, {0, -20, 0}}})}});
}

/// Leans towards the punching side and back. `hold` is how long the arm stays out.
ClipPtr Punch(bool isRight, float hold, bool isLong)
{
    // Mirrors the yaw and roll of the lean for the left arm; the pitch is the same on both sides.
    const float side = isRight ? 1.0f : -1.0f;
    // The 1.3 seconds cover the wind-up, the blow and the return. A hold of 0.9 gives a clip of
    // 2.2 seconds with the lean kept from 0.6 to 1.8; a hold of 4.0 gives 5.3 seconds, kept until
    // 4.9.
    const float length = 1.3f + hold;
    AnimationClip clip{.length = length,
                       .tracks = {Turns(dog_bone::chest, {{0, {0, 0, 0}},
                                                          {0.4f, {-8, 10 * side, 6 * side}},
                                                          {0.6f, {10, -15 * side, -8 * side}},
                                                          {length - 0.4f, {10, -15 * side, -8 * side}},
                                                          {length, {0, 0, 0}}}),
                                  Turns(dog_bone::head, {{0, {0, 0, 0}}, {0.5f, {-10, 0, 0}}, {length, {0, 0, 0}}})}};
    const std::string suffix = isRight ? "_R" : "_L";
    clip.events.push_back({"_DogVoicePlay", 0, 0.1f});
    clip.events.push_back({"_SpineLong_Start" + suffix, 0, 0.45f});
    if (isLong)
        clip.events.push_back({"_ArrowActivate", 0, 1.2f});
    // Timed from the clip's end, so a longer hold keeps the arm out longer: it starts back at 1.7
    // seconds in a short punch and 4.8 in a long one, where the arrow from 1.2 has had time to
    // show.
    clip.events.push_back({"_SpineLong_Finish" + suffix, 0, length - 0.5f});
    // Opens just after the arm sets off at 0.45 and closes at 1.05 whatever the hold, so an arm
    // that stays out no longer strikes.
    clip.events.push_back({"HitStart", isRight ? strike::rightHand : strike::leftHand, 0.46f});
    clip.events.push_back({"HitEnd", 0, 1.05f});
    // The events above were not added in time order: the finish, at 1.7 or later, went in before
    // the hit's start at 0.46.
    std::ranges::sort(clip.events, {}, &AnimationEvent::time);
    return Share(std::move(clip));
}

/// Rears up and brings both fists and its chin down on the ground before it.
ClipPtr BothArms()
{
    AnimationClip clip{
        .length = 2.4f,
        .tracks = {
            Turns(dog_bone::chest,
                  {{0, {0, 0, 0}}, {0.8f, {-18, 0, 0}}, {1.05f, {28, 0, 0}}, {1.7f, {28, 0, 0}}, {2.4f, {0, 0, 0}}}),
            Turns(dog_bone::head, {{0, {0, 0, 0}}, {0.8f, {-15, 0, 0}}, {1.05f, {12, 0, 0}}, {2.4f, {0, 0, 0}}})}};
    // The fists set off just after the chest is furthest back at 0.8, and the big shake falls on
    // 1.05, when the chest is at its lowest. Move these together with the chest's keys.
    clip.events = {{"_DogVoicePlay", 2, 0.2f},
                   {"_BothArmPunch_Start", 0, 0.85f},
                   {"_ImpulseBig", 0, 1.05f},
                   {"_BothArmPunch_Finish", 0, 1.5f}};
    return Share(std::move(clip));
}

/// Lifts a front paw high and stamps.
ClipPtr Foot()
{
    AnimationClip clip{
        .length = 1.8f,
        .tracks = {
            Shifts(dog_bone::footR,
                   {{0, {}}, {0.7f, {0.2f, 2.2f, 0.6f}}, {0.95f, {0, -0.05f, 1.0f}}, {1.4f, {0, 0, 1.0f}}, {1.8f, {}}}),
            Turns(dog_bone::chest, {{0, {0, 0, 0}}, {0.7f, {-8, 0, -6}}, {0.95f, {6, 0, 3}}, {1.8f, {0, 0, 0}}})}};
    // The stamp and its shake share the time of the paw's lowest key, 0.95. This assignment
    // replaces the whole list, so the strike has to be added after it.
    clip.events = {{"_DogVoicePlay", 3, 0.3f}, {"_FootAttack", 0, 0.95f}, {"_ImpulseSmall", 0, 0.95f}};
    AddStrike(clip, 0.5f, 0.62f, strike::legs);
    return Share(std::move(clip));
}

ClipPtr Down()
{
    // While the dog is down its chest still sinks from 20 to 22 degrees and its head swings from
    // side to side, so that it looks dazed and not frozen.
    return Share(
        {.length = 3.0f,
         .tracks = {Turns(dog_bone::chest, {{0, {0, 0, 0}}, {0.4f, {20, 0, 12}}, {2.6f, {22, 0, 14}}, {3, {0, 0, 0}}}),
                    Turns(dog_bone::head, {{0, {0, 0, 0}},
                                           {0.4f, {25, 0, -15}},
                                           {0.9f, {25, 25, -15}},
                                           {1.4f, {25, -25, -15}},
                                           {1.9f, {25, 25, -15}},
                                           {3, {0, 0, 0}}})},
         .events = {{"_DogVoicePlay", 4, 0.1f}}});
}

ClipPtr Flinch()
{
    return Share({.length = 0.7f,
                  .tracks = {Turns(dog_bone::chest, {{0, {0, 0, 0}}, {0.15f, {-12, 0, 0}}, {0.7f, {0, 0, 0}}}),
                             Turns(dog_bone::head, {{0, {0, 0, 0}}, {0.15f, {-20, 0, 8}}, {0.7f, {0, 0, 0}}})}});
}

ClipPtr Spin()
{
    // Only the head and tail are posed here; the turning of the body has to come from outside the
    // clip. The two equal tail keys hold it raised.
    return Share({.length = 0.6f,
                  .loops = true,
                  .tracks = {Turns(dog_bone::head, {{0, {-10, 0, 15}}, {0.3f, {-10, 0, -15}}, {0.6f, {-10, 0, 15}}}),
                             Turns(dog_bone::tail, {{0, {60, 0, 0}}, {0.6f, {60, 0, 0}}})},
                  .events = {{"_DogVoicePlay", 5, 0.0f}}});
}

ClipPtr ShrinkAway()
{
    // The body bulges a little at 0.3, then shrinks to 0.15 of its size by 1.3. The swap for the
    // limp body is asked for at 1.35, after the shrinking and just before the clip ends at 1.4.
    AnimationClip clip{
        .length = 1.4f,
        .tracks = {{.target = "", .scale = {{{0, Vec3(1)}, {0.3f, Vec3(1.1f, 0.9f, 1.1f)}, {1.3f, Vec3(0.15f)}}}},
                   Turns(dog_bone::head, {{0, {0, 0, 0}}, {1.3f, {40, 0, 0}}})}};
    clip.events = {{"_DogVoicePlay", 4, 0.0f}, {"_ChangeRagdoll", 0, 1.35f}};
    return Share(std::move(clip));
}

} // namespace

ControllerPtr GiantDogAnimation()
{
    std::vector<AnimatorState> states{{"Idle", Idle()}};
    std::vector<AnimatorTransition> transitions;
    // Adds a state named after its trigger, with one way in and one way out. The way out has no
    // condition: it opens once 0.98 of the clip has played. The arena's graph finds the state by
    // that same name to read the clip's length.
    const auto addMove = [&](const std::string& trigger, ClipPtr clip) {
        states.push_back({trigger, std::move(clip)});
        transitions.push_back({"", trigger, {when::Triggered(trigger)}, 0.12f});
        transitions.push_back({.from = trigger, .to = "Idle", .fade = 0.25f, .exitTime = 0.98f});
    };
    addMove("Punch_R", Punch(true, 0.9f, false));
    addMove("Punch_L", Punch(false, 0.9f, false));
    addMove("Punch_R_Long", Punch(true, 4.0f, true));
    addMove("Punch_L_Long", Punch(false, 4.0f, true));
    addMove("Punch_Both", BothArms());
    addMove("Foot", Foot());
    addMove("Down", Down());
    addMove("D_Hit", Flinch());
    return MakeController(states, transitions);
}

ControllerPtr DogBodyAnimation()
{
    // No transition leads back to Idle, so once set off the spin loops until another trigger takes
    // over.
    return MakeController({{"Idle", Idle()}, {"Rotate", Spin()}, {"Dead", ShrinkAway()}},
                          {{"", "Rotate", {when::Triggered("Rotate")}, 0.2f}, {"", "Dead", {when::Triggered("Dead")}}});
}

} // namespace vorrel

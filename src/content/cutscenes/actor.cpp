/*
 * Turns the calls of a cut-scene script into keys and cues on one actor track of the timeline. The
 * constructor seeds each kind of key with the object's present pose, and later moves append to it,
 * so a move starts from the value the last one left. Animator changes go into a separate list of
 * cues, sorted by time.
 */
#include "content/cutscenes/actor.h"

namespace vorrel {
namespace {

constexpr int leapKeys = 10;

// The first key repeats the last value, so the object rests until the move starts instead of
// creeping there from the previous key. It needs a key to be there already, which the constructor
// sees to.
void AddMove(Keys<Vec3>& keys, float start, float end, const Vec3& value, Ease ease)
{
    keys.push_back({start, keys.back().value});
    keys.push_back({end, value, ease});
}

/// The deer's animator reads the first parameter, and the bestiary's the second.
void SetPace(Animator& animator, float speed)
{
    animator.SetFloat("Speed", speed);
    // This parameter takes the square: a speed of 3 is passed as 9.
    animator.SetFloat("MoveSpeed", speed * speed);
}

} // namespace

Actor::Actor(TimelineDirector& timeline, SceneObject& object)
    : director(&timeline), track(&timeline.AddTrack<ActorTrack>())
{
    track->actor = object;
    track->positions = {{0.0f, object.LocalPosition()}};
    track->eulerAngles = {{0.0f, object.LocalEulerAngles()}};
    track->scales = {{0.0f, object.LocalScale()}};
    for (int axis = 0; axis < 3; ++axis) { // So that a script can turn from -20 to 20 without going the long way.
        float& angle = track->eulerAngles[0].value[axis];
        // An angle of 340 becomes -20, while 180 stays, with half a degree to spare for rounding.
        angle -= angle > 180.5f ? 360.0f : 0.0f;
    }
}

Actor& Actor::MoveTo(float start, float end, const Vec3& position, Ease ease)
{
    AddMove(track->positions, start, end, position, ease);
    return *this;
}

Actor& Actor::TurnTo(float start, float end, const Vec3& eulerAngles, Ease ease)
{
    AddMove(track->eulerAngles, start, end, eulerAngles, ease);
    return *this;
}

Actor& Actor::ScaleTo(float start, float end, const Vec3& scale, Ease ease)
{
    AddMove(track->scales, start, end, scale, ease);
    return *this;
}

Actor& Actor::WalkTo(float start, float end, const Vec3& position)
{
    // Worked out before MoveTo changes the mark. Six metres in 2.4 seconds make 2.5, or 1.25 for a
    // creature scaled to 2, whose strides are longer. The end must come after the start.
    const float speed = Length(position - Mark()) / (end - start) / Object().LocalScale().x;
    Cue(start, [speed](Animator& animator) { SetPace(animator, speed); });
    Cue(end, [](Animator& animator) { SetPace(animator, 0.0f); });
    return MoveTo(start, end, position, Ease::Linear);
}

Actor& Actor::LeapTo(float start, float end, const Vec3& position, float height)
{
    const Vec3 from = Mark();
    for (int key = 0; key <= leapKeys; ++key) {
        const float t = float(key) / leapKeys;
        // The added height is 0 at both ends and peaks at t 0.5, where 4 * 0.5 * 0.5 gives the
        // full height.
        const Vec3 point = Lerp(from, position, t) + axis::up * (4.0f * height * t * (1.0f - t));
        track->positions.push_back({Lerp(start, end, t), point, Ease::Linear});
    }
    return *this;
}

Actor& Actor::Cue(float time, std::function<void(Animator&)> apply)
{
    // Inserting after cues of the same time keeps the order of the calls. When one walk ends as
    // the next starts, the new pace therefore comes after the stop and wins.
    const auto later = std::ranges::upper_bound(track->cues, time, {}, &ActorTrack::Cue::time);
    track->cues.insert(later, {time, std::move(apply)});
    return *this;
}

Actor& Actor::Trigger(float time, std::string parameter)
{
    return Cue(time, [parameter](Animator& animator) { animator.SetTrigger(parameter); });
}

Actor& Actor::Hold(float from, float until, std::string boolParameter)
{
    Cue(from, [boolParameter](Animator& animator) { animator.SetBool(boolParameter, true); });
    return Cue(until, [boolParameter](Animator& animator) { animator.SetBool(boolParameter, false); });
}

Actor Actor::Joint(std::string_view bone)
{
    // The bone keeps its local pose, which the animator writes, below a pivot that sits where the joint rests.
    SceneObject& joint = *Object().FindChild(bone);
    const Vec3 rest = joint.LocalPosition();
    SceneObject& pivot = joint.Parent()->AddChild("Rest", rest).AddChild("Pivot");
    // The offsets of Rest and Back cancel out while the pivot is at zero, so the bone stays where
    // it was. A turn of the pivot then swings it about its resting point.
    joint.SetParent(&pivot.AddChild("Back", -rest));
    return {*director, pivot};
}

} // namespace vorrel

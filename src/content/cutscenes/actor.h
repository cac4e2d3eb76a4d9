#pragma once

#include "kits/timeline/actor_track.h"
#include "kits/timeline/timeline_director.h"

namespace vorrel {

/// Directs one object of a cut-scene while its script runs. Times are seconds into the cut-scene, and places are
/// relative to the object's parent. Give the moves of each kind in the order of time: each starts where the last ended.
class Actor {
public:
    Actor(TimelineDirector& timeline, SceneObject& object);

    SceneObject& Object() const { return *track->actor; }

    /// Where its last move ends.
    Vec3 Mark() const { return track->positions.back().value; }

    Actor& MoveTo(float start, float end, const Vec3& position, Ease ease = Ease::InOutSine);
    Actor& TurnTo(float start, float end, const Vec3& eulerAngles, Ease ease = Ease::InOutSine);
    Actor& ScaleTo(float start, float end, const Vec3& scale, Ease ease = Ease::InOutSine);

    /// At an even pace, with a creature's legs or wheels keeping up. It does not turn.
    Actor& WalkTo(float start, float end, const Vec3& position);

    /// In an arc that rises `height` metres over the straight way.
    Actor& LeapTo(float start, float end, const Vec3& position, float height);

    // For the Animator on the object.
    Actor& Cue(float time, std::function<void(Animator&)> apply);
    Actor& Trigger(float time, std::string parameter);
    Actor& Hold(float from, float until, std::string boolParameter);

    /// An actor whose moves and turns, from zero, are added to the animation of the named bone.
    Actor Joint(std::string_view bone);

private:
    TimelineDirector* director;
    ActorTrack* track;
};

} // namespace vorrel

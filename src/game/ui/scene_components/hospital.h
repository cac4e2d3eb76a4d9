#pragma once

#include "engine/scene/component.h"

namespace vorrel {

class TimelineDirector;

/// The last ending: covers one frame in black, stops the music and plays the ending with the game paused. When the
/// ending stops, the game runs on.
class Hospital : public Component {
public:
    Ref<TimelineDirector> ending;
    Ref<SceneObject> LoadBlack;

    /// Plays the ending, whichever director is given; only the ending itself gets the black frame first.
    void PlayTimeline(TimelineDirector& director);
    void TimelinePlayed(TimelineDirector& director);

protected:
    void OnFirstFrame() override;

private:
    Routine Play(Ref<TimelineDirector> director);
};

} // namespace vorrel

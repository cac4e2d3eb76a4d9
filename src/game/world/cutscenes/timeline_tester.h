#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

class TimelineDirector;

/// With the developer switch IsDebug, the key T starts and stops the cut-scene on its object.
class TimelineTester : public Component {
protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<TimelineDirector> director;
};

} // namespace vorrel

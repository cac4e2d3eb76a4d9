#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Gives the Camera on its object the shape of the design, with black bars for the rest, and then removes itself.
class CameraAspectComponents : public Component {
public:
    float _sizeH = 1136.0f;
    float _sizeW = 640.0f;

protected:
    void OnCreated() override;
};

/// Widens the view of the orthographic Camera on its object on a screen that is narrower than the design.
class CameraAspectComponents2 : public Component {
public:
    int MaxDesignWidth = 640;
    float DesignRatioW = 9.0f;
    float DesignRatioH = 16.0f;
    float DefaultOrthographicSize = 5.0f;

protected:
    void OnCreated() override;
};

} // namespace vorrel

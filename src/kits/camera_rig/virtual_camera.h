#pragma once

#include "engine/render/camera.h"

namespace vorrel {

struct Lens {
    float fieldOfView = 60.0f; ///< Vertical, in degrees.
};

/// Where a view wants to be. Once the frame's poses are final it puts the real camera there, with its lens and with
/// the shake of an ImpulseListener on the same object.
class VirtualCamera : public Component {
public:
    Lens lens;
    float extraFieldOfView = 0.0f; ///< Degrees on top of the lens's, for effects that come and go beside its tweens.
    Ref<Camera> camera;            ///< On another object.

    /// Optional. The camera stops short of ground and walls that lie between this point and its place.
    Ref<SceneObject> boomStart;
    LayerMask obstacleLayers = Layer::Ground | Layer::Default | Layer::Ledge;
    float narrowestWall = 3.5f; ///< Metres. Posts, trees and the like do not push the camera about; ground always does.
    float clearance = 0.35f;    ///< Metres kept off a wall: room for the near plane's corners.
    float extendRate = 5.0f;    ///< Per second, at which the boom grows back once nothing is in the way.

    /// Puts the camera in place now, as at a cut.
    void Snap();

protected:
    void OnPresent() override;

private:
    float BlockedLength() const;
    void PlaceCamera();

    float shortening = 0.0f; ///< Metres taken off the boom.
};

} // namespace vorrel

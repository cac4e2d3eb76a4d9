/*
 * Gives a timeline its own camera, which is active only between Begin and End. Shot turns each
 * shot into keys, and Evaluate reads the framing for the current time from them and poses the rig.
 */
#include "kits/timeline/camera_track.h"

#include "engine/render/camera.h"
#include "kits/camera_rig/impulse_listener.h"
#include "kits/camera_rig/virtual_camera.h"

namespace vorrel {
namespace {

/// Above the player's camera.
constexpr int stagePriority = 10;

} // namespace

void CameraTrack::BuildRig(SceneObject& stage)
{
    SceneObject& object = stage.AddChild("Stage Camera");
    // Switched off before the components are added, so the rig stays idle until Begin.
    object.SetActive(false);
    object.Add<ImpulseListener>().ignoresTimeScale = true;
    rig = object.Add<VirtualCamera>();
    rig->camera = object.AddChild("Lens").Add<Camera>();
    rig->camera->priority = stagePriority;
}

CameraTrack& CameraTrack::Shot(float start, float end, const Framing& from, const Framing& to, Ease ease)
{
    // Shots from 0 to 2 and 3 to 5 give keys at 0, 2, 3, 3 and 5. The first key at 3 repeats the
    // framing of 2, without which the camera would drift towards the next shot.
    if (!framings.empty()) // The last shot holds until the cut.
        framings.push_back({start, framings.back().value});
    framings.push_back({start, from});
    framings.push_back({end, to, ease});
    return *this;
}

void CameraTrack::Begin()
{
    if (rig)
        rig->Object().SetActive(true);
    // An empty step stands for time 0, so the rig has a pose before the first frame is evaluated.
    Evaluate({});
}

void CameraTrack::Evaluate(const TimelineStep& step)
{
    if (!rig || framings.empty())
        return;
    const Framing framing = ValueAt(framings, step.to);
    rig->Object().SetLocalPose(framing.position, LookRotation(framing.target - framing.position));
    rig->lens.fieldOfView = framing.fieldOfView;
    rig->Snap();
}

void CameraTrack::End()
{
    if (rig)
        rig->Object().SetActive(false);
}

} // namespace vorrel

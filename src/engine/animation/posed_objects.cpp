/*
 * Remembers each target's pose at construction, then lets Apply layer the playbacks into one pose
 * and write it to the objects that still exist.
 */
#include "engine/animation/posed_objects.h"

namespace vorrel {

PosedObjects::PosedObjects(SceneObject& root, const AnimatorController& controller) : targets(controller.Targets())
{
    for (const AnimatorController::Target& target : targets) {
        // An empty name means the root. A child that is not found still takes a slot, so that
        // indices keep matching the targets.
        SceneObject* object = target.name.empty() ? &root : root.FindChild(target.name);
        objects.emplace_back(object);
        rest.push_back(object ? LocalPose{object->LocalPosition(), object->LocalRotation(), object->LocalScale()}
                              : LocalPose{});
    }
}

void PosedObjects::Apply(std::span<const StatePlayback> playbacks)
{
    playbacks.front().Sample(rest, pose, spare);
    for (const StatePlayback& playback : playbacks.subspan(1)) {
        playback.Sample(rest, incoming, spare);
        MixInto(pose, incoming, playback.Weight());
    }

    for (std::size_t i = 0; i < objects.size(); ++i) {
        SceneObject* object = objects[i].Get();
        if (!object)
            continue;
        // SetLocalPose takes both parts, so one that no clip moves is handed back its current
        // value.
        object->SetLocalPose(targets[i].moves ? pose[i].position : object->LocalPosition(),
                             targets[i].turns ? pose[i].rotation : object->LocalRotation());
        if (targets[i].scales)
            object->SetLocalScale(pose[i].scale);
    }
}

} // namespace vorrel

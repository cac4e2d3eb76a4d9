#pragma once

#include "engine/render/mesh_renderer.h"
#include "kits/timeline/track.h"

namespace vorrel {

/// Keeps the meshes on an object and below it out of sight while the timeline plays. The object stays active.
class HidingTrack : public Track {
public:
    Ref<SceneObject> object;

    void Begin() override
    {
        if (!object)
            return;
        for (MeshRenderer* renderer : object->GetAllInChildren<MeshRenderer>()) {
            if (renderer->IsEnabled())
                hidden.emplace_back(*renderer);
            renderer->SetEnabled(false);
        }
    }

    void Evaluate(const TimelineStep&) override {}

    void End() override
    {
        for (const Ref<MeshRenderer>& renderer : std::exchange(hidden, {})) {
            if (renderer)
                renderer->SetEnabled(true);
        }
    }

private:
    std::vector<Ref<MeshRenderer>> hidden;
};

} // namespace vorrel

#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/core/singleton_behaviour.h"

namespace vorrel {

/// The city's power. When its last source has stopped the lights go out and a monkey appears.
class PowerPlant : public SingletonBehaviour<PowerPlant> {
public:
    int powerCount = 3;
    MaterialPtr CableOFF;
    MaterialPtr Building; ///< What shines on it goes out with the power.
    Ref<SceneObject> Saru;

    /// One source has stopped, and these are its cables.
    void OFF(const std::vector<Ref<MeshRenderer>>& renderers);

    void LightUp() { SetLit(true); }
    void LightDown() { SetLit(false); }

protected:
    void OnFirstFrame() override { LightUp(); }

private:
    void SetLit(bool isLit);
};

} // namespace vorrel

#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/update_from_ex.h"

/// What makes copies of one piece of scenery differ from one another: each choice is made once, as it starts.
namespace vorrel {

/// Shows one of its object's children, each as likely as the others, and hides the rest.
class ModelSwitcher : public UpdateFromEx {
protected:
    void OnFirstFrame() override;
};

/// Shows the object of one of its skins, each as likely as the others, and hides those of the rest.
class RandomSkinnedMesh : public UpdateFromEx {
public:
    std::vector<Ref<SkinnedMeshRenderer>> Skins;

protected:
    void OnFirstFrame() override;
};

/// Is there only `percent` of the time. A whole number from 0 to 99 is drawn against it, so even 0 shows it once in a
/// hundred.
class RandomAppearance : public Component {
public:
    float percent = 100.0f;

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel

#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Switches between the player's looks: the deer, the deer on a ride, the human and the bread.
class VMesh : public UpdateFromEx {
public:
    using MeshSet = std::vector<Ref<MeshRenderer>>;

    MeshSet NormalSMRSet;
    MeshSet RideSMRSet;
    MeshSet HumanSMRSet;
    Ref<SkinnedMeshRenderer> BreadSMR;             ///< Optional.
    std::array<MaterialPtr, 2> AntlersMaterialSet; ///< Plain, and flashing.
    std::array<Ref<MeshRenderer>, 2> Antlers;      ///< The ordinary ones, and those worn in space.

    /// The look that belongs to the current state. While the player is bread, only the bread's own calls change it.
    void SkinChangeDeer();
    void SkinChangeBread();
    void SkinChange(bool isRider);
    void BecomeHuman(bool isHuman);
    void AllMeshHide();

    /// Of the antlers worn in space.
    void AntlerFlash(bool enabled);

    // For test buttons.
    void OnClick_Deer() { SkinChange(false); }
    void OnClick_Rider() { SkinChange(true); }
    void OnClick_Human() { BecomeHuman(true); }
    void OnClick_Bread() { SkinChangeBread(); }

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel

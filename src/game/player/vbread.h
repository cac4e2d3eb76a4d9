#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/vstate.h"
#include "kits/ik/chain_ik.h"

#include <map>

namespace vorrel {

/// One bending chain of the loaf, and where its tip reaches in each kind of state.
struct BreadInfo {
    Ref<SceneObject> Target_Normal;
    Ref<SceneObject> Target_Human;
    Ref<SceneObject> Target_Ride;
    Ref<ChainIk> ChainSolver;
};

/// The bread form. Once the deer has turned into a loaf it stays one through every change of state, sitting on that
/// state's mount point, until Neck is pressed on foot.
class VBread : public UpdateFromExSerialized {
public:
    bool DeerIsBread = false;
    std::vector<BreadInfo> BreadInfos;
    std::map<VSTATE, Ref<SceneObject>> BreadPositions; ///< A state without one leaves the loaf where it was.

    /// False in a scene without a player.
    static bool IsPlayerBread();

    /// Plays the bread cut-scene; false when the deer is bread already.
    bool BreadChangeStart();

    void BreadChange(bool active);

    /// Back to the deer, but only on foot or in human form.
    void BreadChangeFinish();

    /// Mounts the loaf for the state and bends it towards that state's targets.
    void SetState(VSTATE state);

    /// The phone's bread button is there exactly while the deer is bread.
    void UpdateMe() override;
};

} // namespace vorrel

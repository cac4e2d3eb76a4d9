#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Offers the treasure chest that the player stands at to the Mount button.
class VTreasureChecker : public UpdateFromEx {
public:
    static constexpr const char* treasureTag = "Treasure";

    bool CanOpen() const;

    /// True when the press opened the chest, and so is used.
    bool GetButtonDown_Mount();

    /// Drops the chest's content where the chest stood and takes the chest away.
    void TreasureOpen();

    /// The touch action button offers the chest while it can be opened.
    void UpdateMe() override;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<SceneObject> currentTreasureTriggerObj;
    Ref<SceneObject> lastTreasureTriggerObj; ///< Kept after leaving it.
};

} // namespace vorrel

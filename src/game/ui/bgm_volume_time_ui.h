#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class VEnemyChecker;

/// A developer's read-out, in the Text on its object: seconds until the disaster music falls silent for want of
/// police nearby. It goes negative once it has. Without a player it removes itself.
class BGMVolumeTimeUI : public UpdateFromEx {
public:
    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    Ref<VEnemyChecker> checker;
};

} // namespace vorrel

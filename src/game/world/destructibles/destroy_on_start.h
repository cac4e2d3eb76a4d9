#pragma once

#include "game/core/update_from_ex.h"
#include "game/world/destructibles/explode.h"

namespace vorrel {

/// Explodes its object as soon as that starts.
class DestroyOnStart : public UpdateFromEx {
protected:
    void OnFirstFrame() override { Explode(Object(), Object()); }
};

} // namespace vorrel

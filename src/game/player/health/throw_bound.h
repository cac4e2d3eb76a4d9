#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Keeps a thrown deer over the island: while the deer is limp and its antlers hold nothing, the part of its speed that
/// would carry it past the edge before it comes down is taken away, so that it lands at the edge at the farthest. A
/// blow, a car or the stick in the air can then throw it far, but never into the sea.
class ThrowBound : public UpdateFromEx {
public:
    Vec3 centre;              ///< Of the island, at the height of its ground.
    float halfWidth = 140.0f; ///< Metres from the centre to the farthest landing, along either axis.

    void FixedUpdateMe() override;
};

} // namespace vorrel

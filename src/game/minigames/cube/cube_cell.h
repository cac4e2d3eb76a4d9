#pragma once

#include "engine/scene/scene_object.h"

#include <array>

namespace vorrel {

/// One of the cube's eight pieces. `XYZ`[k] is true while it lies in the half that rotator k turns.
class CubeCell : public Component {
public:
    std::array<bool, 3> XYZ{};

    /// Where the piece will lie once a half turn about rotator `index` is over.
    void Rotate180(int index);
    /// The same for a quarter turn.
    void Rotate90(int index);
};

} // namespace vorrel

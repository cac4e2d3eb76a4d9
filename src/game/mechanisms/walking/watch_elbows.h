#pragma once

#include "engine/scene/component.h"

namespace vorrel::strida {

/// A developer's check of the three-segment elbow: it solves from child 0 to child 1 and draws the limb and its circles
/// while the debug lines are on.
class WatchElbows : public Component {
public:
    float radius1 = 5;
    float radius2 = 5;
    float radius3 = 5;

    void drawGizmos() const;

protected:
    void OnLateFrame() override { drawGizmos(); }
};

} // namespace vorrel::strida

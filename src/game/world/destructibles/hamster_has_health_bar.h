#pragma once

#include "game/world/destructibles/object_has_health_bar.h"

namespace vorrel {

class AutoRotate;
class MeshRenderer;

/// A hamster whose wheel feeds the power plant. Knocked out, it goes round with the wheel until that stops, and then
/// drops out as something to grab.
class HamsterHasHealthBar : public ObjectHasHealthBar {
public:
    Ref<AutoRotate> autoRotate;
    float StopTime = 5.0f;
    std::vector<Ref<MeshRenderer>> Cables;

protected:
    void Break() override;
};

} // namespace vorrel

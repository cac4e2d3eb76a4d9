#pragma once

#include "engine/scene/component.h"

namespace vorrel::strida {

class Hitscanner;

/// The shot of a walker's gun: it damages the smashable thing that the gun's scanner has in its sights.
class FireTest : public Component {
public:
    static constexpr float damage = 50;

    Ref<Hitscanner> scanner; ///< The own one.

    void Fire();

protected:
    void OnCreated() override;
};

} // namespace vorrel::strida

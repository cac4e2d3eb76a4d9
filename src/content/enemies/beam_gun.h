#pragma once

#include "content/enemies/enemy_body.h"
#include "game/world/enemies/special/koala_beam.h"

namespace vorrel {

/// A beam that comes out of `mount`, turns after the player with a lag and hurts with the kind's attack of that
/// index. Its BeamParam on the same object gives the colour.
KoalaBeam& AddBeamGun(EnemyBody& body, SceneObject& mount, std::string_view attackName, const Color& colour,
                      float lag = 1.0f);

} // namespace vorrel

#pragma once

#include "engine/render/mesh.h"

#include <vector>

namespace vorrel::models {

/// A gun lying along +Z with its grip down, the muzzles at the front.
struct GunModel {
    MeshPtr mesh;
    std::vector<Vec3> muzzles;  ///< One per barrel.
    std::vector<Vec3> ejectors; ///< Where the shells fly out, one per barrel.
};

struct GunShape {
    float length = 0.45f; ///< Metres from the stock's end to the muzzle.
    float height = 0.07f; ///< Of the receiver.
    int barrels = 1;
    float barrelRadius = 0.012f;
    float barrelSpacing = 0.03f; ///< Apart, side by side; in a ring for a rotary.
    Color body;
    Color metal;
    Color trim; ///< Grip and stock.
    bool stock = false;
    bool magazine = false;
    bool drum = false;
    bool scope = false;
    bool rotary = false; ///< The barrels stand in a ring.
    bool tube = false;   ///< One fat launcher tube.
};

GunModel BuildGun(const GunShape& shape);

} // namespace vorrel::models

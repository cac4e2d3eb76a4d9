#pragma once

#include "engine/render/mesh.h"

/// The room of the last ending, 8 m wide and 7 m deep, its floor at 0 and its open side towards -Z.
namespace vorrel::models {

inline constexpr float bedHeight = 0.75f; ///< Of the mattress's top.

/// Walls, floor, ceiling lamp, and a window in the back wall onto the city at dusk.
MeshPtr HospitalRoom();

/// A bed with a white sheet drawn up, its head towards +X.
MeshPtr HospitalBed();

/// A sheet over a patient 1.3 m long, and a bandage for its brow, 0.28 m across.
MeshPtr Blanket();
MeshPtr Bandage();

/// A small cupboard, 0.6 m tall.
MeshPtr BedsideTable();

/// A monitor on a stand, its screen towards -X; the green trace glows.
MeshPtr HeartMonitor();

/// A bunch of flowers in a paper cone, 0.5 m tall, held from below.
MeshPtr Bouquet();

/// A get-well balloon on its string, tied at the origin.
MeshPtr Balloon();

} // namespace vorrel::models

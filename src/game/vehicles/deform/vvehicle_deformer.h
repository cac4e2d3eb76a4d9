#pragma once

#include "game/vehicles/deform/mesh_deformer.h"

namespace vorrel {

/// The deformer of a ride copy: it starts over with each look that the copy shows, and hands its dents to the parked
/// vehicle at get-off.
class VVehicleDeformer : public MeshDeformer {
public:
    Ref<MeshRenderer> currentMesh;

    void MeshChange(MeshRenderer& mesh);
    void MeshChange_GetOff(MeshRenderer* parked);
};

} // namespace vorrel

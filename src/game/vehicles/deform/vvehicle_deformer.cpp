/*
 * Starts the dents afresh on each look shown and keeps its renderer, so that get-off can hand that
 * renderer's mesh to the parked vehicle.
 */
#include "game/vehicles/deform/vvehicle_deformer.h"

#include "engine/base/log.h"

namespace vorrel {

void VVehicleDeformer::MeshChange(MeshRenderer& mesh)
{
    Log("MeshChange");
    Setup(&mesh);
    currentMesh = mesh;
}

void VVehicleDeformer::MeshChange_GetOff(MeshRenderer* parked)
{
    if (currentMesh && parked)
        parked->mesh = currentMesh->mesh;
}

} // namespace vorrel

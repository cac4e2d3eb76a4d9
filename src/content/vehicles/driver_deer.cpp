/*
 * Merges the deer's skin and antlers into one mesh, built on the first call and shared afterwards.
 * The antlers are set at the head bone's place in the skeleton.
 */
#include "content/creatures/deer/antlers.h"
#include "content/creatures/deer/deer_body.h"
#include "content/vehicles/vehicle_models.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {

MeshPtr DriverDeer()
{
    static const MeshPtr driver = [] {
        const Skeleton skeleton = DeerSkeleton();
        const Skeleton::Bone& head = skeleton[bone::head];
        ModelBuilder model;
        model.Include(*DeerSkin());
        model.At(head.position, head.rotation, [&] { model.Include(*Antlers()); });
        return model.Finish();
    }();
    return driver;
}

} // namespace vorrel

/*
 * Builds a board of seven touching boxes on two mirrored pairs of steel legs, each side topped
 * with an orange ellipsoid, on the first call; later calls hand out the same mesh.
 */
#include "content/models/police_barrier.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::models {

MeshPtr PoliceBarrier()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        for (int stripe = -3; stripe <= 3; ++stripe) {
            // -3 % 2 is -1, which still counts as true, so both end stripes come out blue.
            model.Use(stripe % 2 ? palette::policeBlue : palette::white);
            model.Box({0.34f * float(stripe), 0.66f, 0}, {0.34f, 0.26f, 0.07f});
        }
        model.Mirrored([&](int) {
            for (float z : {-0.32f, 0.32f})
                model.Use(palette::steel).Rod({0.95f, 0, z}, {0.95f, 0.8f, 0}, 0.045f, 0.045f, 4);
            model.Use({palette::orange, 0.7f}).Ellipsoid({0.95f, 0.89f, 0}, {0.11f, 0.11f, 0.06f}, 6);
        });
        return model.Finish();
    }();
    return mesh;
}

} // namespace vorrel::models

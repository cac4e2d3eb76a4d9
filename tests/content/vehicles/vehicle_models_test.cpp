/*
 * Holds vehicle bodies to a triangle budget and shows that DentableWithin refines a box as far as
 * a budget lets it, with bounds and colour unchanged.
 */
#include "content/vehicles/dentable.h"
#include "content/vehicles/vehicle_kinds.h"

#include "engine/base/enum_names.h"
#include "kits/modelling/model_builder.h"

#include <gtest/gtest.h>

namespace vorrel {
namespace {

TEST(VehicleModels, EachBodyStaysWithinTheVehiclesBudget)
{
    for (const VehicleKind& kind : VehicleKinds())
        EXPECT_LE(BodyOf(kind)->TriangleCount(), vehicleTriangles) << EnumName(kind.type);
}

TEST(VehicleModels, ABudgetedCutKeepsTheShapeAndItsColours)
{
    const MeshPtr box = ModelBuilder().Use(Color::Hex(0xFF4FD2)).Box({}, {2, 1, 4}).Finish();
    // Counts go up fourfold, 12, 48, 192, 768, and stop at the last one within the budget: 1500
    // gives 768, since 3072 would be over. A budget of 10 still gives the box's own 12.
    for (auto [budget, triangles] : {std::pair{10, 12}, {48, 48}, {200, 192}, {1500, 768}}) {
        const MeshPtr cut = DentableWithin(*box, budget);
        EXPECT_EQ(cut->TriangleCount(), triangles) << "budget " << budget;
        EXPECT_EQ(cut->bounds.Size(), box->bounds.Size());
        for (const Vertex& vertex : cut->vertices)
            EXPECT_EQ(vertex.color, box->vertices.front().color);
    }
}

} // namespace
} // namespace vorrel

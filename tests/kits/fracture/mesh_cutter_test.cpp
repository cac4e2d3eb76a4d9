#include "kits/fracture/mesh_cutter.h"

#include "kits/modelling/model_builder.h"

#include <gmock/gmock.h>

namespace vorrel {
namespace {

/// Only right, and only independent of `from`, when the solids are closed and face outwards.
float Volume(const TriangleSoup& soup, const Vec3& from)
{
    float sixfold = 0.0f;
    for (std::size_t i = 0; i < soup.size(); i += 3)
        sixfold += Dot(soup[i].position - from, Cross(soup[i + 1].position - from, soup[i + 2].position - from));
    return sixfold / 6.0f;
}

TEST(MeshCutter, PiecesAreClosedAndAddUpToTheWhole)
{
    // Two legs apart under a top: a cut through both legs must not bridge the gap between them.
    const MeshPtr table =
        ModelBuilder().Box({-2, 3, 0}, {1, 6, 1}).Box({2, 3, 0}, {1, 6, 1}).Ellipsoid({0, 7, 0}, {3, 0.8f, 1}).Finish();
    TriangleSoup whole;
    for (std::uint32_t index : table->indices)
        whole.push_back(table->vertices[index]);

    for (int seed = 0; seed < 10; ++seed) {
        RandomSource random(seed);
        const std::vector<TriangleSoup> pieces = CutToPieces(whole, 12, {}, random);
        EXPECT_GE(pieces.size(), 10u);
        float total = 0.0f;
        for (const TriangleSoup& piece : pieces) {
            EXPECT_NEAR(Volume(piece, {}), Volume(piece, {3, 5, 7}), 0.02f) << "seed " << seed;
            total += Volume(piece, {});
        }
        EXPECT_NEAR(total, Volume(whole, {}), 0.05f) << "seed " << seed;
    }
}

} // namespace
} // namespace vorrel

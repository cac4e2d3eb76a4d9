/*
 * Builds the body parts and the wardrobe and measures their blend shapes, so that a shape which is
 * missing or too slight to notice fails. Reach does the measuring for both tests: it gives 0 for
 * an absent name, which falls below each threshold.
 */
#include "content/creatures/human/human_look_parts.h"

#include <gmock/gmock.h>

namespace vorrel {
namespace {

/// The furthest that the shape of that name moves any vertex, in metres; 0 when the mesh lacks it.
float Reach(const Mesh& mesh, std::string_view name)
{
    float furthest = 0.0f;
    for (const BlendShape& shape : mesh.blendShapes) {
        if (shape.name != name)
            continue;
        // Offsets are compared by length, so a move in any direction counts, and shapes that share
        // a name yield their largest.
        for (const Vec3& offset : shape.offsets)
            furthest = std::max(furthest, Length(offset));
    }
    return furthest;
}

TEST(HumanLook, EveryShapeOfTheBuildAndTheFaceCanBeSeen)
{
    constexpr float seen = 0.004f; // Metres at full weight.
    for (bool isFemale : {false, true}) {
        const HumanBodyParts& body = MakeHumanBodyParts(isFemale);
        for (std::string_view shape : Vestiro::bodyShapeNames)
            EXPECT_GT(Reach(*body.torso, shape), seen) << shape;
        // Arms and legs are asked for these two alone, while the torso must answer to the whole
        // list of body shapes.
        for (std::string_view shape : {"Fat", "Thin"}) {
            EXPECT_GT(Reach(*body.arms, shape), seen) << shape;
            EXPECT_GT(Reach(*body.legs, shape), seen) << shape;
        }
        for (std::string_view shape : Vestiro::faceShapeNames)
            EXPECT_GT(Reach(*body.head, shape), seen) << shape;
    }
}

TEST(HumanLook, TheWardrobeHoldsWhatTheRandomLookCountsOn)
{
    const HumanWardrobe& wardrobe = MakeHumanWardrobe();
    // Shirts and trousers must number exactly 12; the other counts are lower bounds, so those
    // lists may grow freely.
    EXPECT_EQ(wardrobe.shirts.size(), 12u);
    EXPECT_EQ(wardrobe.pants.size(), 12u);
    EXPECT_GE(wardrobe.shoes.size(), 6u);
    EXPECT_GE(wardrobe.hats.size(), 7u);
    EXPECT_GE(wardrobe.accessories.size(), 10u);
    EXPECT_GE(wardrobe.hair.size(), 2u);
    EXPECT_GE(wardrobe.beards.size(), 1u);
    for (const auto* presets : {&wardrobe.shirts, &wardrobe.pants, &wardrobe.shoes}) {
        for (const Vestiro::ClothPreset& cloth : *presets) {
            // Stops the test before front() is called on an empty list, which would be undefined.
            ASSERT_FALSE(cloth.mesh.empty()) << cloth.name;
            EXPECT_GT(Reach(*cloth.mesh.front(), "Fat"), 0.004f) << cloth.name << " takes the build of its wearer";
        }
    }
}

} // namespace
} // namespace vorrel

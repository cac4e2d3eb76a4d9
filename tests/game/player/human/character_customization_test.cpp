#include "game/player/human/character_customization.h"

#include "engine/scene/find.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "support/byte_mutations.h"
#include "support/test_world.h"

#include <cmath>

namespace vorrel::Vestiro {
namespace {

/// A triangle with every blend shape that it is asked for, each moving the first corner up by one metre.
MeshPtr Piece(const std::vector<std::string>& shapes = {})
{
    // Without names the mesh has no blend shapes at all, so Weight reads 0 for it whatever the
    // look is set to.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(3);
    mesh->indices = {0, 1, 2};
    for (const std::string& name : shapes)
        mesh->blendShapes.push_back({name, {axis::up, {}, {}}});
    mesh->Commit();
    return mesh;
}

std::vector<std::string> AllShapes()
{
    std::vector<std::string> names(bodyShapeNames.begin(), bodyShapeNames.end());
    names.insert(names.end(), faceShapeNames.begin(), faceShapeNames.end());
    return names;
}

/// A body of a head, a torso and legs, with three shirts, two pairs of pants and a hair style.
struct Dummy {
    TestWorld world;
    CharacterCustomization& look = NewObject("Dummy").Add<CharacterCustomization>();

    Dummy()
    {
        for (const char* name : {"Head", "Torso", "Legs", "Hair", "Beard"}) {
            auto& renderer = look.Object().AddChild(name).Add<SkinnedMeshRenderer>();
            // Each part gets a mesh of its own, and the same mesh is also kept in the part's
            // record below.
            renderer.mesh = Piece(AllShapes());
            const bool isHair = name == std::string_view("Hair") || name == std::string_view("Beard");
            look.characterParts.push_back(
                {name, renderer, renderer.mesh, isHair ? BodyColorPart::Hair : BodyColorPart::Skin});
        }
        for (ClothesPartType kind : {ClothesPartType::Shirt, ClothesPartType::Pants, ClothesPartType::Hat}) {
            // The child takes its name from clothesNames, which is how Part("Shirt") and
            // Part("Pants") find it later. Hats get an anchor too, but no presets.
            auto& renderer =
                look.Object().AddChild(std::string(clothesNames[std::size_t(kind)])).Add<SkinnedMeshRenderer>();
            look.clothesAnchors.push_back({kind, {renderer}});
        }
        // The second list in each entry names the parts it hides: the Tee hides the torso, the
        // Long shirt torso and legs, the Vest nothing. Only the Tee has blend shapes, so it is the
        // one that can show a build.
        look.shirtsPresets = {{"Tee", {Piece(AllShapes())}, {"Torso"}, {}},
                              {"Long", {Piece()}, {"Torso", "Legs"}, {}},
                              {"Vest", {Piece()}, {}, {}}};
        look.pantsPresets = {{"Jeans", {Piece(AllShapes())}, {"Legs"}, {}}, {"Shorts", {Piece()}, {}, {}}};
        look.hairPresets = {{"Short", {Piece()}}, {"Long", {Piece()}}};
        look.beardPresets = {{"Full", {Piece(AllShapes())}}};
        look.bodyMaterial = {._SkinColor = Color::Hex(0xE0B090),
                             ._EyeColor = Color::Hex(0x402010),
                             ._HairColor = Color::Hex(0x302010),
                             ._UnderpantsColor = Color::Hex(0x2040A0)};
        // Comes last, when parts, anchors, presets and material are all in place.
        look.Setup();
    }

    SkinnedMeshRenderer& Part(const char* name) const
    {
        // The name must belong to an existing child, because the result is dereferenced without a
        // check.
        return *look.Object().FindChild(name)->Get<SkinnedMeshRenderer>();
    }
    bool Shows(const char* name) const { return Part(name).IsEnabled(); }

    /// The weight of a shape on a renderer, as the generator counts: 100 is the whole shape.
    float Weight(const char* part, std::string_view shape) const
    {
        const SkinnedMeshRenderer& renderer = Part(part);
        const auto& shapes = renderer.mesh->blendShapes;
        // An unknown shape makes the search return the end, whose index lies past the weights of a
        // renderer with one weight per shape, and the result is 0. The renderer stores fractions,
        // so 0.4 comes back as 40.
        const auto found = std::ranges::find(shapes, shape, &BlendShape::name);
        const std::size_t index = std::size_t(found - shapes.begin());
        return index < renderer.blendShapeWeights.size() ? renderer.blendShapeWeights[index] * 100.0f : 0.0f;
    }
};

TEST(CharacterCustomization, ASavedLookComesBackWholeOnAnotherBody)
{
    CharacterCustomizationSetup saved;
    {
        // The inner scope ends the first body and its world before the second is made; only the
        // copied record crosses over.
        Dummy dummy;
        dummy.look.SetElementByIndex(ClothesPartType::Shirt, 0);
        dummy.look.SetElementByIndex(ClothesPartType::Pants, 1);
        dummy.look.SetHairByIndex(1);
        dummy.look.SetBeardByIndex(0);
        dummy.look.SetBodyShape(BodyShapeType::Fat, 40.0f);
        dummy.look.SetFaceShape(FaceShapeType::Nose_Length, -70.0f);
        dummy.look.SetFaceShape(FaceShapeType::Eye_OffsetH, 30.0f);
        dummy.look.SetBodyColor(BodyColorPart::Hair, Color::Hex(0xFFCC00));
        dummy.look.SaveToFile();
        saved = *dummy.look.GetSetup();
    }
    EXPECT_EQ(saved.TShirt, 0);
    Dummy other;
    // Written once the second body's world exists, so the load below reads exactly this text.
    SaveStore().Save(SaveKeyUtility::CharacterCustom, saved.SerializeToJson().c_str());
    other.look.LoadFromFile();
    const CharacterCustomizationSetup loaded = *other.look.GetSetup();
    EXPECT_EQ(loaded.SerializeToJson(), saved.SerializeToJson());
    // Compares pointers: the renderer has to use the preset's own mesh.
    EXPECT_EQ(other.Part("Shirt").mesh, other.look.shirtsPresets[0].mesh[0]);
    EXPECT_FALSE(other.Shows("Torso"));
    EXPECT_NEAR(other.Weight("Head", "Nose_Length"), -70.0f, 1e-3f);
    // The beard follows the face shapes together with the head, or it would come away from a
    // changed face.
    EXPECT_NEAR(other.Weight("Beard", "Nose_Length"), -70.0f, 1e-3f);
    EXPECT_NEAR(other.Weight("Torso", "Fat"), 40.0f, 1e-3f);
    EXPECT_NEAR(other.Weight("Shirt", "Fat"), 40.0f, 1e-3f) << "clothes put on later take the build too";
    EXPECT_EQ(other.Part("Hair").tint, Color::Hex(0xFFCC00));
    EXPECT_EQ(other.Weight("Head", "Eye_OffsetH"), 0.0f) << "not a part of the record";
}

TEST(CharacterCustomization, NothingToSaveLeavesTheStoredLookAndNothingStoredChangesNothing)
{
    Dummy dummy;
    // No parts, no presets and no Setup, so it has no look to hand out. Saving it must leave the
    // earlier text untouched.
    auto& bare = NewObject("Bare").Add<CharacterCustomization>();
    SaveStore().Save(SaveKeyUtility::CharacterCustom, "{\"TShirt\": 2}");
    EXPECT_FALSE(bare.GetSetup().has_value());
    bare.SaveToFile();
    EXPECT_EQ(SaveStore().Load(SaveKeyUtility::CharacterCustom, ""), std::string("{\"TShirt\": 2}"));

    dummy.look.SetElementByIndex(ClothesPartType::Shirt, 2);
    // With the record gone, loading has nothing to apply and the shirt put on just before stays.
    dummy.look.ClearFromFile();
    dummy.look.LoadFromFile();
    EXPECT_EQ(dummy.look.ActiveIndex(ClothesPartType::Shirt), 2);
}

TEST(CharacterCustomization, IndexesOutsideTheListsAreNeverWorn)
{
    Dummy dummy;
    // There are three shirts, 0 to 2. An index beyond either end, such as 7 or -5, falls back to
    // 0, but -1 is a valid request that means wearing none.
    const struct {
        int shirt;
        int worn;
    } cases[] = {{7, 0}, {-5, 0}, {-1, -1}, {1, 1}};
    for (const auto& [shirt, worn] : cases) {
        dummy.look.SetElementByIndex(ClothesPartType::Shirt, shirt);
        EXPECT_EQ(dummy.look.ActiveIndex(ClothesPartType::Shirt), worn) << "asked for " << shirt;
    }
    dummy.look.SetElementByIndex(ClothesPartType::Hat, 0);
    EXPECT_EQ(dummy.look.ActiveIndex(ClothesPartType::Hat), -1) << "no hats at all";
    SaveStore().Save(SaveKeyUtility::CharacterCustom, "{\"Hair\": 99, \"Beard\": -7, \"Pants\": 40}");
    dummy.look.LoadFromFile();
    // Hair differs from clothes here: 99 is ignored and the current style stays, while pants 40
    // turn into pair 0.
    EXPECT_EQ(dummy.look.hairActiveIndex, 0) << "a hair style that is not there changes nothing";
    EXPECT_EQ(dummy.look.ActiveIndex(ClothesPartType::Pants), 0);
}

TEST(CharacterCustomization, TakingOffShowsWhatNothingElseStillCovers)
{
    Dummy dummy;
    dummy.look.SetElementByIndex(ClothesPartType::Pants, 0);
    // The legs are now covered twice, by the jeans and by the long shirt. They may appear only
    // when both are gone, so taking off one item has to look at what is still worn.
    dummy.look.SetElementByIndex(ClothesPartType::Shirt, 1);
    EXPECT_FALSE(dummy.Shows("Legs"));
    dummy.look.SetElementByIndex(ClothesPartType::Pants, -1);
    EXPECT_FALSE(dummy.Shows("Legs")) << "the long shirt still hides them";
    EXPECT_EQ(dummy.Part("Pants").mesh, nullptr);
    dummy.look.SetElementByIndex(ClothesPartType::Shirt, 2);
    EXPECT_TRUE(dummy.Shows("Legs"));
    EXPECT_TRUE(dummy.Shows("Torso"));
}

TEST(CharacterCustomization, RecalculatingLeavesFourFaceShapesAsTheyAre)
{
    Dummy dummy;
    for (FaceShapeType kept : {FaceShapeType::Jaw_Shift, FaceShapeType::Mouth_Bulging, FaceShapeType::Smile}) {
        dummy.look.SetFaceShape(kept, 50.0f);
        // The weights are wiped on the renderer itself, behind the component's back. A value found
        // afterwards must have been written by the recalculation: Smile returns to 50, while
        // Jaw_Shift and Mouth_Bulging stay at 0.
        dummy.Part("Head").blendShapeWeights.assign(dummy.Part("Head").blendShapeWeights.size(), 0.0f);
        dummy.look.RecalculateBodyShapes();
        EXPECT_EQ(dummy.Weight("Head", faceShapeNames[std::size_t(kept)]), kept == FaceShapeType::Smile ? 50.0f : 0.0f)
            << faceShapeNames[std::size_t(kept)];
    }
}

TEST(CharacterGenerator, AWomanNeverWearsTheMensClothes)
{
    Dummy dummy;
    // Twelve more on top of the three presets make indexes 0 to 14, so every shirt in the
    // generator's range exists.
    for (int i = 0; i < 12; ++i)
        dummy.look.shirtsPresets.push_back({"Shirt", {Piece()}, {}, {}});
    dummy.look.CharacterGeneratorSettings.shirt = {0, 12};
    for (int i = 0; i < 200; ++i) {
        dummy.look.Randomize(true);
        const int shirt = dummy.look.ActiveIndex(ClothesPartType::Shirt);
        // Within the range, 2 and 6 to 10 are open to a woman; 0, 1, 3, 4 and 5 are among those
        // that must not come up in 200 draws.
        EXPECT_TRUE(shirt == 2 || shirt == 6 || shirt == 7 || shirt == 8 || shirt == 9 || shirt == 10) << shirt;
    }
}

TEST(CharacterCustomization, ADamagedSavedLookTakesOnlyTheNumbersThatFitTheirFields)
{
    CharacterCustomizationSetup sample;
    // Hair and Hat differ from their defaults of 0 and -1, so a value that was read can be told
    // from one that was left alone.
    sample.Hair = 3;
    sample.Hat = 2;
    sample.bodyShapes = {10, 20, 30, 40, 50};
    sample.Height = 1.1f;
    sample.SkinColor = {0.9f, 0.7f, 0.6f, 1.0f};
    for (std::uint64_t seed = 0; seed < 600; ++seed) {
        const auto [kind, text] = Mutate(sample.SerializeToJson(), seed);
        // A failure reports the seed and the kind of damage, which is enough to find the case
        // again.
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        CharacterCustomizationSetup read;
        // Refusing a damaged record is a fine answer; the checks below concern only records that
        // were accepted.
        if (!read.DeserializeFromJson(text))
            continue;
        const nlohmann::json json = ParseShallow(text);
        for (auto [name, field, fallback] : {std::tuple{"Hair", read.Hair, 0}, {"Hat", read.Hat, -1}}) {
            // A field may hold its default or exactly the stored number. A stored 3.5 must leave
            // Hair at 0, since 3 is not 3.5, and a number too large for an int must not wrap into
            // some other index. The contains test has to come first, because reading a missing key
            // from a const json object is undefined. Text that ParseShallow discards offers
            // nothing to compare with.
            const bool isStored = json.is_discarded() || (json.contains(name) && json[name].is_number() &&
                                                          json[name].get<double>() == double(field));
            ASSERT_TRUE(field == fallback || isStored) << name << " read as " << field;
        }
        // A number such as 1e300 fits a double but not a float and could turn into infinity, so
        // the shapes, height and several colour channels are all checked for finite values.
        std::vector<float> numbers(read.bodyShapes.begin(), read.bodyShapes.end());
        numbers.insert(numbers.end(), read.faceShapes.begin(), read.faceShapes.end());
        numbers.insert(numbers.end(), {read.Height, read.SkinColor.r, read.SkinColor.a, read.EyeColor.g});
        for (float number : numbers)
            ASSERT_TRUE(std::isfinite(number)) << number;
    }
}

} // namespace
} // namespace vorrel::Vestiro

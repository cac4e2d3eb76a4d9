/*
 * Builds the presets of clothes, hair and beards that a human can wear. MakeWardrobe walks its
 * tables of shirts and trousers and calls the functions for the other lists; MakeHumanWardrobe
 * does this once and hands out the same object from then on. Shirts, trousers and shoes pass
 * through Clothing for the build's blend shapes and beards through WithFaceShapes, while hats,
 * accessories and hair are plain skins. A clothing preset can also name the body parts to hide
 * while it is worn.
 */
#include "content/creatures/human.h"
#include "content/creatures/human/human_body_build.h"
#include "content/creatures/human/human_look_parts.h"
#include "content/creatures/human/human_shapes.h"

namespace vorrel {
namespace {

using namespace palette;
using Vestiro::ClothPreset;
using Vestiro::HairPreset;

// Finishes a garment that lies along the body. The blend shapes are made from the human's own
// anatomy, so the cloth carries the shapes of the build and can swell with it.
MeshPtr Clothing(Sculptor& model)
{
    return WithBodyShapes(model.Skin(), HumanAnatomy());
}

// Name, mesh and list are taken by value and moved into the preset, so callers may pass
// temporaries. With no third argument the preset hides nothing, as with the Crown, which leaves
// the hair showing.
ClothPreset Cloth(std::string name, MeshPtr mesh, std::vector<std::string> hides = {})
{
    return {std::move(name), {std::move(mesh)}, std::move(hides), {}};
}

// Shirts. Long sleeves cover the arms; a hood, a tie or stripes set some apart.
struct ShirtCut {
    const char* name;
    Color cloth;
    bool longSleeves;
    enum Trim { Plain, Stripes, Hood, Tie, Collar } trim;
};

ClothPreset Shirt(const ShirtCut& cut)
{
    const Anatomy& anatomy = HumanAnatomy();
    Sculptor model = HumanSculptor();
    // Stripes are switched on for the torso alone; the reset below comes before the sleeves, so
    // they stay plain.
    if (cut.trim == ShirtCut::Stripes)
        model.stripes = Paint(cut.cloth.Shaded(0.7f));
    HumanTorso(model, false, cut.cloth, 1.07f, false);
    model.stripes.reset();
    model.LimbPair(anatomy, rightArm, [&](const CreatureLimb& limb) {
        // The limb arrives by const reference, so a copy takes the changed end. For short sleeves
        // the end joint moves to 85% of the way from the top joint to the middle one; long sleeves
        // keep the limb's own.
        CreatureLimb sleeve = limb;
        if (!cut.longSleeves)
            sleeve.joints.end = Lerp(limb.joints.top, limb.joints.middle, 0.85f);
        model.Limb(sleeve, limb.joints.radius * 1.45f, limb.joints.radius * (cut.longSleeves ? 1.0f : 1.25f), cut.cloth,
                   cut.cloth, 6);
    });
    if (cut.trim == ShirtCut::Hood) {
        model.AtBone(bone::chest, [&] {
            model.Use(cut.cloth.Shaded(0.85f)).Loft({{{0, 0.28f, -0.09f}, {0.17f, 0.07f}}, {{0, 0.35f, -0.14f}, {0.14f, 0.06f}}},
                                                    {.sides = 6, .up = axis::forward});
        });
    } else if (cut.trim == ShirtCut::Tie) {
        model.AtBone(bone::chest, [&] {
            model.At({0, 0.24f, 0.125f}, [&] {
                model.Use(red).Extrude({{-0.02f, 0}, {0.02f, 0}, {0.035f, -0.2f}, {0, -0.25f}, {-0.035f, -0.2f}}, 0.02f);
            });
        });
    } else if (cut.trim == ShirtCut::Collar) {
        model.AtBone(bone::chest, [&] { model.Use(white).Rod({0, 0.27f, 0}, {0, 0.31f, 0}, 0.075f, 0.07f, 8); });
    }
    // A shirt hides the torso whatever its cut, but the arms only when its sleeves are long;
    // hiding them under a Tee would leave nothing below the cuffs.
    std::vector<std::string> hides{"Torso"};
    if (cut.longSleeves)
        hides.push_back("Arms");
    return Cloth(cut.name, Clothing(model), hides);
}

// Trousers, shorts and a skirt.
struct PantsCut {
    const char* name;
    Color cloth;
    // Counted from the hip joint as a share of the leg. A skirt ignores it, which is why the Skirt
    // row can hold 0.
    float length; ///< 1 reaches the ankle, 0.45 the knee.
    bool isSkirt = false;
};

ClothPreset Pants(const PantsCut& cut)
{
    const Anatomy& anatomy = HumanAnatomy();
    Sculptor model = HumanSculptor();
    const Vec3 seat{0.0f, anatomy.leg.top.y, anatomy.pelvis.z};
    model.Bind(model.On(bone::pelvis));
    // A skirt is one turned surface bound to the pelvis, so it does not follow the legs. It
    // returns early: no trouser legs are made, and the legs stay visible below the hem.
    if (cut.isSkirt) {
        model.Use(cut.cloth).Lathe({{0.3f, seat.y - 0.38f}, {0.2f, seat.y - 0.02f}, {0.18f, seat.y + 0.1f}, {0.0f, seat.y + 0.1f}}, 10);
        return Cloth(cut.name, Clothing(model), {"Underpants"});
    }
    model.Loft({{seat - axis::up * 0.09f, {0.1f, 0.07f}, cut.cloth}, {seat, {0.185f, 0.13f}}, {seat + axis::up * 0.1f, {0.18f, 0.13f}}},
               {.sides = 10, .up = axis::forward});
    model.LimbPair(anatomy, rightLeg, [&](const CreatureLimb& limb) {
        CreatureLimb leg = limb;
        // The Shorts' 0.45 puts the end joint 45% of the way from hip to ankle; 1 leaves it in
        // place.
        leg.joints.end = Lerp(limb.joints.top, limb.joints.end, cut.length);
        // Above 0.6 the hem is drawn in to 0.95 of the leg's radius, otherwise it stands off at
        // 1.2: Capris at 0.75 cling, Cargo Shorts at 0.5 hang loose.
        model.Limb(leg, 0.095f, limb.joints.radius * (cut.length > 0.6f ? 0.95f : 1.2f), cut.cloth, cut.cloth, 7);
    });
    std::vector<std::string> hides{"Underpants"};
    // Legs are hidden only under full-length trousers. Capris at 0.75 fail the test, so the bare
    // shin stays.
    if (cut.length > 0.9f)
        hides.push_back("Legs");
    return Cloth(cut.name, Clothing(model), hides);
}

// Height and length are factors on a foot 0.1 high and 0.27 long. Big Boots, 2.2 by 1.2, come out
// 0.22 high and 0.324 long.
ClothPreset Shoes(const char* name, const Color& upper, const Color& sole, float height, float length)
{
    Sculptor model = HumanSculptor();
    model.LimbPair(HumanAnatomy(), rightLeg, [&](const CreatureLimb& limb) {
        HumanFoot(model, limb.joints.end, upper, {0.115f, 0.1f * height, 0.27f * length});
        const Vec3 ankle = Horizontal(limb.joints.end);
        model.Use(sole).Box(ankle + Vec3(0, 0.012f, 0.27f * length * 0.2f), {0.11f, 0.024f, 0.27f * length});
        // Tall boots get a shaft above the foot. Boots at 1.8 have one from 0.05 to 0.18 above the
        // ground; Clogs at 1.2 get none.
        if (height > 1.4f)
            model.Use(upper).Rod(ankle + axis::up * 0.05f, ankle + axis::up * 0.1f * height, 0.06f, 0.065f, 7);
    });
    return Cloth(name, Clothing(model), {"Feet"});
}

/// Something on the head bone.
template <class Build>
MeshPtr OnHead(const Build& build)
{
    Sculptor model = HumanSculptor();
    model.AtBone(bone::head, [&] { build(model); });
    return model.Skin();
}

// A hat starts 0.2 above the head bone, and crown is its height from there. A brim or peak of 0
// leaves that part out. The hair is hidden, as it could poke through the crown.
ClothPreset Hat(const char* name, const Color& color, float crown, float brim, float peak = 0.0f)
{
    return Cloth(name, OnHead([&](Sculptor& m) {
                     m.Use(color).Lathe({{0.175f, 0.2f}, {0.172f, 0.2f + crown * 0.6f}, {0.12f, 0.2f + crown}, {0, 0.2f + crown}}, 10);
                     if (brim > 0.0f)
                         m.Use(color.Shaded(0.85f)).Rod({0, 0.2f, 0}, {0, 0.215f, 0}, 0.175f + brim, 0.175f + brim, 12);
                     // Half the peak is added to the centre, so the rear edge stays at z 0.16
                     // whatever the length: the Cap's 0.12 spans 0.16 to 0.28.
                     if (peak > 0.0f)
                         m.Use(color.Shaded(0.85f)).Box({0, 0.21f, 0.16f + peak * 0.5f}, {0.24f, 0.015f, peak});
                 }),
                 {"Hair"});
}

std::vector<ClothPreset> Hats()
{
    return {Hat("Cap", red, 0.1f, 0.0f, 0.12f),
            Hat("Beanie", teal, 0.14f, 0.0f),
            Hat("Bucket Hat", sand, 0.12f, 0.06f),
            Hat("Top Hat", ink, 0.26f, 0.07f),
            Cloth("Crown", OnHead([](Sculptor& m) {
                      m.Use(yellow).Rod({0, 0.22f, 0}, {0, 0.3f, 0}, 0.15f, 0.16f, 8);
                      for (int i = 0; i < 6; ++i)
                          m.Stud(yellow, Yaw(60.0f * float(i)) * Vec3(0, 0.3f, 0.155f), {0.03f, 0.03f}, 0.06f, 3);
                  })),
            Hat("Straw Hat", Lerp(sand, yellow, 0.4f), 0.09f, 0.14f),
            Cloth("Party Hat", OnHead([](Sculptor& m) {
                      m.Use(pink).Lathe({{0.12f, 0.24f}, {0.0f, 0.5f}}, 8);
                      m.Use(yellow).Ellipsoid({0, 0.5f, 0}, Vec3(0.025f), 5);
                  }))};
}

std::vector<ClothPreset> Accessories()
{
    // The lens centres share x and y with the eyes in human_skin.cpp and sit a little further
    // forward. OnHead runs the builder before it returns, so nothing captured has to outlive the
    // call.
    const auto glasses = [](const Color& lens, float size) {
        return OnHead([=](Sculptor& m) {
            for (float side : {-1.0f, 1.0f})
                m.Stud(lens, {0.064f * side, 0.165f, 0.165f}, {size, size * 0.85f}, 0.005f, 8);
            m.Use(ink).Box({0, 0.17f, 0.168f}, {0.05f, 0.008f, 0.008f});
            for (float side : {-1.0f, 1.0f})
                m.Use(ink).Box({0.11f * side, 0.17f, 0.08f}, {0.008f, 0.008f, 0.17f});
        });
    };
    Sculptor scarf = HumanSculptor();
    scarf.AtBone(bone::chest, [&] {
        scarf.Use(red).Rod({0, 0.26f, 0}, {0, 0.33f, 0}, 0.11f, 0.1f, 8);
        scarf.Use(red.Shaded(0.85f)).Box({0.06f, 0.12f, 0.14f}, {0.07f, 0.26f, 0.03f});
    });
    Sculptor pack = HumanSculptor();
    pack.AtBone(bone::chest, [&] { pack.Use(orange).Box({0, 0.05f, -0.19f}, {0.28f, 0.34f, 0.14f}, 0.03f); });
    Sculptor bow = HumanSculptor();
    bow.AtBone(bone::chest, [&] {
        for (float side : {-1.0f, 1.0f})
            bow.Stud(blue, {0.035f * side, 0.27f, 0.14f}, {0.035f, 0.025f}, 0.01f, 3);
    });
    Sculptor chain = HumanSculptor();
    chain.AtBone(bone::chest, [&] {
        chain.Use(yellow).Rod({0, 0.27f, 0.0f}, {0, 0.28f, 0.0f}, 0.115f, 0.115f, 12);
        chain.Use(yellow).Ellipsoid({0, 0.18f, 0.135f}, {0.025f, 0.03f, 0.01f}, 6);
    });
    Sculptor watch = HumanSculptor();
    watch.LimbPair(HumanAnatomy(), rightArm, [&](const CreatureLimb& limb) {
        // LimbPair visits both arms; the test on side keeps the watch to one of them, from 85% to
        // 93% of the way from the middle joint to the end joint.
        if (limb.side < 0)
            watch.Use(ink).Rod(Lerp(limb.joints.middle, limb.joints.end, 0.85f), Lerp(limb.joints.middle, limb.joints.end, 0.93f),
                               0.04f, 0.04f, 8);
    });
    return {Cloth("Glasses", glasses(Lerp(glass, white, 0.5f), 0.03f)),
            Cloth("Sunglasses", glasses(ink, 0.034f)),
            Cloth("Scarf", scarf.Skin()),
            Cloth("Backpack", pack.Skin()),
            Cloth("Bow Tie", bow.Skin()),
            Cloth("Red Nose", OnHead([](Sculptor& m) { m.Use(red).Ellipsoid({0, 0.12f, 0.18f}, Vec3(0.035f), 7); })),
            Cloth("Headphones", OnHead([](Sculptor& m) {
                      for (float side : {-1.0f, 1.0f})
                          m.Use(slate).Rod({0.165f * side, 0.14f, 0}, {0.2f * side, 0.14f, 0}, 0.05f, 0.05f, 8);
                      m.Use(slate).Lathe({{0.2f, 0.14f}, {0.17f, 0.3f}, {0.0f, 0.36f}}, 10);
                  })),
            Cloth("Necklace", chain.Skin()),
            Cloth("Watch", watch.Skin()),
            Cloth("Snorkel Mask", OnHead([](Sculptor& m) {
                      m.Stud(Lerp(glass, teal, 0.5f), {0, 0.17f, 0.165f}, {0.11f, 0.05f}, 0.02f, 10);
                      m.Use(yellow).Rod({0.12f, 0.1f, 0.1f}, {0.13f, 0.35f, 0.05f}, 0.015f, 0.015f, 5);
                  }))};
}

// Every style is sculpted in white, so no hair colour is chosen here. Several lambdas hold cap by
// reference, which works because style builds its mesh at once; keeping them for later would leave
// the reference dangling.
std::vector<HairPreset> Hair()
{
    const auto style = [](const char* name, const std::function<void(Sculptor&)>& build) {
        return HairPreset{name, {OnHead(build)}};
    };
    // A skullcap that several styles build on. Thickness lifts the crown and widens the lower
    // rings; reachDown lowers the rim alone. With both at 0 the profile matches the hair in
    // human_skin.cpp; the Bob's 0.12 takes the rim from -0.05 to -0.17.
    const auto cap = [](Sculptor& m, float thickness, float reachDown) {
        m.At({0, 0.2f, -0.02f}, Euler(-20, 0, 0), [&] {
            m.Use(white).Lathe({{0.168f + thickness * 0.2f, -0.05f - reachDown}, {0.19f + thickness * 0.3f, 0.02f},
                                {0.17f + thickness * 0.3f, 0.1f}, {0.08f, 0.17f + thickness}, {0, 0.18f + thickness}},
                               10);
        });
    };
    return {style("Short", [&](Sculptor& m) { cap(m, 0.0f, 0.0f); }),
            style("Spiky", [&](Sculptor& m) {
                cap(m, 0.0f, 0.0f);
                for (int i = 0; i < 7; ++i)
                    m.Stud(white, Yaw(-60.0f + 20.0f * float(i)) * Vec3(0, 0.3f, 0.09f), {0.04f, 0.04f}, 0.09f, 3);
            }),
            style("Bob", [&](Sculptor& m) { cap(m, 0.02f, 0.12f); }),
            style("Long", [&](Sculptor& m) {
                cap(m, 0.02f, 0.05f);
                m.Use(white).Loft({{{0, 0.2f, -0.08f}, {0.17f, 0.12f}}, {{0, 0.0f, -0.1f}, {0.19f, 0.12f}}, {{0, -0.25f, -0.12f}, {0.16f, 0.06f}}},
                                  {.sides = 7, .up = axis::forward});
            }),
            style("Bun", [&](Sculptor& m) {
                cap(m, 0.0f, 0.0f);
                m.Use(white).Ellipsoid({0, 0.33f, -0.08f}, Vec3(0.07f), 7);
            }),
            style("Crest", [](Sculptor& m) {
                m.Use(white).Box({0, 0.3f, -0.02f}, {0.05f, 0.12f, 0.3f});
            }),
            style("Curly", [&](Sculptor& m) {
                for (int i = 0; i < 10; ++i)
                    m.Use(white).Ellipsoid(Yaw(36.0f * float(i)) * Vec3(0, 0.27f, 0.13f), Vec3(0.07f), 5);
                m.Use(white).Ellipsoid({0, 0.32f, 0}, Vec3(0.11f), 6);
            }),
            style("Side Parting", [&](Sculptor& m) {
                cap(m, 0.01f, 0.02f);
                m.Use(white).Ellipsoid({0.07f, 0.3f, 0.08f}, {0.1f, 0.04f, 0.08f}, 6);
            })};
}

// A beard lies on the face, so it carries the blend shapes of the face; without them it would stay
// put while the chin beneath it changed.
std::vector<HairPreset> Beards()
{
    const auto beard = [](const char* name, const std::function<void(Sculptor&)>& build) {
        return HairPreset{name, {WithFaceShapes(OnHead(build), HumanAnatomy())}};
    };
    return {beard("Stubble", [](Sculptor& m) { m.Use(white).Ellipsoid({0, 0.05f, 0.1f}, {0.13f, 0.07f, 0.07f}, 8); }),
            beard("Full", [](Sculptor& m) { m.Use(white).Ellipsoid({0, 0.04f, 0.1f}, {0.15f, 0.11f, 0.085f}, 8); }),
            beard("Goatee", [](Sculptor& m) { m.Use(white).Ellipsoid({0, 0.015f, 0.135f}, {0.04f, 0.05f, 0.03f}, 6); }),
            beard("Moustache", [](Sculptor& m) { m.Use(white).Box({0, 0.085f, 0.16f}, {0.08f, 0.018f, 0.02f}, 0.008f); }),
            beard("Long", [](Sculptor& m) {
                m.Use(white).Loft({{{0, 0.08f, 0.12f}, {0.12f, 0.05f}}, {{0, -0.06f, 0.14f}, {0.1f, 0.05f}}, {{0, -0.22f, 0.12f}, {0.02f, 0.02f}}},
                                  {.sides = 6, .up = axis::forward});
            })};
}

HumanWardrobe MakeWardrobe()
{
    using enum ShirtCut::Trim;
    const ShirtCut shirts[] = {{"Tee", white, false, Plain},         {"Polo", blue, false, Collar},
                               {"Blouse", pink, false, Collar},      {"Striped Tee", red, false, Stripes},
                               {"Work Shirt", slate, true, Collar},  {"Office Shirt", white, true, Tie},
                               {"Hoodie", teal, true, Hood},         {"Sweater", yellow, true, Plain},
                               {"Sailor Top", white, true, Stripes}, {"Vest", orange, false, Plain},
                               {"Jersey", leaf, true, Stripes},      {"Tank Top", brick, false, Plain}};
    const PantsCut pants[] = {{"Jeans", indigo, 1.0f},     {"Chinos", sand, 1.0f},       {"Black Trousers", ink, 1.0f},
                              {"Shorts", teal, 0.45f},     {"Cargo Shorts", wood, 0.5f}, {"Joggers", slate, 1.0f},
                              {"Red Trousers", red, 1.0f}, {"Capris", white, 0.75f},     {"Overalls", blue, 1.0f},
                              {"Bermudas", leaf, 0.55f},   {"Swim Shorts", orange, 0.3f},
                              {"Skirt", pink, 0.0f, true}};
    HumanWardrobe wardrobe{.hair = Hair(), .beards = Beards(), .hats = Hats(), .accessories = Accessories()};
    for (const ShirtCut& cut : shirts)
        wardrobe.shirts.push_back(Shirt(cut));
    for (const PantsCut& cut : pants)
        wardrobe.pants.push_back(Pants(cut));
    wardrobe.shoes = {Shoes("Trainers", white, slate, 1.0f, 1.0f), Shoes("Boots", wood, ink, 1.8f, 1.05f),
                      Shoes("Slip-ons", blue, white, 0.9f, 1.0f), Shoes("Big Boots", ink, ink, 2.2f, 1.2f),
                      Shoes("Sandals", sand, wood, 0.6f, 1.0f),   Shoes("Clogs", yellow, wood, 1.2f, 1.15f)};
    return wardrobe;
}

} // namespace

const HumanWardrobe& MakeHumanWardrobe()
{
    // Built on the first call, which pays for sculpting the whole wardrobe, and kept until the
    // program ends. Callers share it by const reference, and C++ guards this initialisation when
    // threads arrive together.
    static const HumanWardrobe wardrobe = MakeWardrobe();
    return wardrobe;
}

} // namespace vorrel

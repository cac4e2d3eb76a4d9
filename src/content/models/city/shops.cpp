/*
 * Builds the terrace's shops and town houses from rows of a style table. Build raises the walls,
 * chooses a front, side or back for each, adds trim and lets Roof finish the top before Done.
 * Whether a style has a ware decides between shop and house throughout. The public functions
 * supply the tables, and Bakery also replaces the general name with its own.
 */
#include "content/models/city/shops.h"

#include "content/models/city/building_parts.h"
#include "content/models/city/shop_emblems.h"
#include "content/models/city/shop_wares.h"

namespace vorrel::models {
namespace {

using namespace palette;

// At 8.4 square, a building keeps 0.3 clear of its lot on each side, which leaves room for trim
// such as the band that stands out by 0.15.
constexpr Vec2 plan{terraceLot - 0.6f, terraceLot - 0.6f};
constexpr float groundFloor = 4.6f;
constexpr float storey = 3.0f;

enum class Top { Flat, Gable, Mansard, Stepped };

// The tables fill this by position, so the order of the fields matters. A row may stop after top,
// which leaves ware and emblem null.
struct Terraced {
    Color wall;
    Color accent;
    int upperFloors;
    Top top;
    std::string_view sign; ///< Without one it is a house.
    // Null makes a house: this field, not the sign, is what Build tests.
    wares::Ware ware = nullptr;
    // Has no effect with any other top, since Roof reads it just in the flat case.
    void (*emblem)(StructureBuilder&) = nullptr; ///< Stands on a flat top.
};

Color Pastel(const Color& color)
{
    return Lerp(color, white, 0.45f);
}

// Calls style.ware unchecked, so the style must have one.
void ShopWindow(Wall& wall, const Terraced& style, float x, int wareCount)
{
    constexpr float wareSpacing = 1.55f;
    wall.Pane(style.accent.Shaded(0.7f), {0, 1.65f}, {wall.width - 0.5f, 3.3f});
    wall.Pane({glass.Shaded(1.15f), 0.2f, 1.0f}, {x, 1.7f}, {4.9f, 2.0f}, 2);
    // The row is centred on x: three wares around -1.1 stand at -2.65, -1.1 and 0.45, and two
    // around 0 at -0.775 and 0.775. Their foot at 0.75 is just above the lower edge of the glass
    // at 0.7.
    for (int n = 0; n < wareCount; ++n)
        style.ware(wall, {x + wareSpacing * (float(n) - float(wareCount - 1) * 0.5f), 0.75f}, n);
}

void ShopFront(Wall& wall, const Terraced& style)
{
    // The window is shifted left to make room for the door at 2.7.
    ShopWindow(wall, style, -1.1f, 3);
    wall.Door(2.7f, style.accent).Awning(style.accent, {0, 3.4f}, wall.width - 0.7f);
    wall.Sign(style.sign, {0, 4.0f}, {wall.width - 1.2f, 1.05f}, style.accent.Shaded(0.8f));
}

void HouseFront(Wall& wall, const Terraced& style)
{
    wall.Door(0, style.accent, {1.5f, 2.6f}).Ledge(white, {0, 3.05f}, {2.4f, 0.2f, 0.8f});
    for (float x : {-2.6f, 2.6f})
        wall.Window({x, 2.1f}, {1.4f, 1.9f}).Ledge(leaf, {x, 0.95f}, {1.8f, 0.35f, 0.35f});
}

void Roof(StructureBuilder& b, const Terraced& style, const Vec3& top)
{
    switch (style.top) {
    case Top::Flat: {
        const Vec3 deck = FlatRoof(b, white, top, plan);
        AirConditioner(b, deck + Vec3(2.4f, 0, -2.6f));
        // The emblem takes the place of the water tank. One box of fixed size serves all emblems,
        // and it repeats the offset because it is added outside the At block.
        if (style.emblem) {
            b.At(deck + Vec3(0, 0, 1.2f), [&] { style.emblem(b); });
            b.Collide(deck + Vec3(0, 0, 1.2f), {2.2f, 2.6f, 2.0f});
        } else {
            WaterTank(b, deck + Vec3(-2, 0, -1));
        }
        // Returns early because the chimney below is meant for the pitched roofs.
        return;
    }
    case Top::Mansard:
        HippedRoof(b, slate, top, plan, 2.6f, 0.7f);
        for (float x : {-1.8f, 1.8f}) {
            const Vec3 dormer = top + Vec3(x, 0.3f, 3.3f);
            b.Slab(white, dormer, {1.4f, 1.6f, 1.7f});
            // The depth of 1.7 matches the dormer's, so the pane lands on its front face.
            OneWall(b, dormer, {4.0f, 1.7f}, Wall::Front, [](Wall& wall) {
                wall.Pane(wall.Glass(), {0, 0.85f}, Vec2(1));
            });
        }
        break;
    case Top::Stepped:
        // Four slabs narrowing from 8.7 to 2.1 make a stepped front 4 high, which hides the gable
        // of 3 behind it. The roof itself still comes from the next case.
        for (int step = 0; step < 4; ++step)
            b.Slab(style.wall, top + Vec3(0, float(step), plan.y * 0.5f - 0.1f),
                   {plan.x + 0.3f - 2.2f * float(step), 1, 0.9f});
        [[fallthrough]];
    case Top::Gable:
        GableRoof(b, style.top == Top::Gable ? brick : teal.Shaded(0.8f), style.wall, top, plan, 3.0f,
                  Ridge::FrontToBack);
        // For a stepped front the plan grows by 0.7, which moves its front face from 4.2 to 4.55,
        // exactly the front of the steps. Without that the round window would be buried in them.
        OneWall(b, top, plan + (style.top == Top::Stepped ? 0.7f : 0.0f), Wall::Front, [](Wall& wall) {
            wall.Disc(white, {0, 1.2f}, 0.7f, 1, 8).Disc(wall.Glass(), {0, 1.2f}, 0.52f, 2, 8);
        });
    }
    Chimney(b, top + Vec3(2, 1, -2), 2.4f);
}

Structure Build(const Terraced& style)
{
    // Two upper floors give 4.6 + 6 + 0.3 = 10.9.
    const float height = groundFloor + storey * float(style.upperFloors) + 0.3f;
    StructureBuilder b;
    const Vec3 top = Storeys(b, style.wall, {}, {plan.x, height, plan.y}, [&](Wall& wall) {
        const bool isFront = wall.side == Wall::Front;
        wall.Windows({.columns = isFront ? 3 : 2, .rows = style.upperFloors, .firstRow = groundFloor + 1.6f});
        // The ware is tested before either shop function is called, because both end up calling
        // it. Backs, and the sides of houses, get plain windows.
        if (isFront)
            style.ware ? ShopFront(wall, style) : HouseFront(wall, style);
        else if (style.ware && wall.side != Wall::Back)
            ShopWindow(wall, style, 0.0f, 2); // Shows where the shop has a corner.
        else
            wall.Windows({.columns = 2, .firstRow = 2.4f});
    });
    b.Slab(white, axis::up * groundFloor, {plan.x + 0.3f, 0.22f, plan.y + 0.3f});
    // Moved back and made shallower, the base stands 0.1 out from the sides and back but ends at
    // 3.9 in front, behind the wall at 4.2, so it does not cover the door.
    b.Slab(style.wall.Shaded(0.7f), {0, 0, -0.2f}, {plan.x + 0.2f, 0.5f, plan.y - 0.2f});
    Roof(b, style, top);
    return b.Done(style.ware ? "Shop" : "Town House", traits::shop);
}

std::vector<Structure> BuildAll(std::initializer_list<Terraced> styles)
{
    std::vector<Structure> structures;
    // The structures keep the order of the table.
    std::ranges::transform(styles, std::back_inserter(structures), Build);
    return structures;
}

} // namespace

Structure Bakery()
{
    Structure bakery = Build({cream, orange, 1, Top::Flat, "BAKERY", wares::Loaf, LoafEmblem});
    bakery.name = "Bakery";
    return bakery;
}

std::vector<Structure> Shops()
{
    return BuildAll({
        {Pastel(teal), red, 2, Top::Gable, "BOOKS", wares::Books},
        {Pastel(pink), teal, 1, Top::Flat, "ICES", wares::IceCream, IceCreamEmblem},
        {brick, leaf, 2, Top::Mansard, "GROCER", wares::Fruit},
        {Pastel(yellow), blue, 2, Top::Stepped, "TOYS", wares::Toy},
        {teal, wood, 1, Top::Flat, "CAFE", wares::Cup, CupEmblem},
        {cream, red, 3, Top::Mansard, "PIZZA", wares::Pizza},
        {Pastel(blue), blue, 1, Top::Flat, "FISH", wares::Fish, FishEmblem},
        {Pastel(orange), leaf, 2, Top::Gable, "FLOWERS", wares::Flower},
        {sand, pink, 2, Top::Flat, "DONUTS", wares::Doughnut, DoughnutEmblem},
        {brick, slate, 2, Top::Stepped, "HATS", wares::Hat},
        {Pastel(leaf), orange, 3, Top::Flat, "MUSIC", wares::Note},
    });
}

std::vector<Structure> TownHouses()
{
    return BuildAll({
        {brick, teal, 3, Top::Flat},
        {cream, red, 2, Top::Gable},
        {Pastel(blue), yellow, 2, Top::Mansard},
        {Pastel(red), blue, 2, Top::Stepped},
    });
}

} // namespace vorrel::models

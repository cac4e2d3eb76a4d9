/*
 * Builds the people of the town in six colourways, as men and women on one human anatomy and
 * skeleton. A skin is sculpted once for each colourway and sex, joined with an animation
 * controller into a blueprint, and kept in a list that lasts for the whole run. The three public
 * functions take a number, wrap it into their list and attach that blueprint to the given object.
 * Townsmen and townswomen can greet and dance, while residents share a controller of their own.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/human.h"
#include "content/creatures/residents.h"
#include "content/creatures/rig/biped_body.h"
#include "content/creatures/rig/biped_clips.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/resident_animation.h"

namespace vorrel {
namespace {

// One person's clothes and looks. The bottom colour makes a man's trousers and tie but a woman's
// skirt, and a darker shade of the top colour makes a woman's shoes.
struct Colourway {
    Color skin, hair, top, bottom;
};

constexpr Color fair = Lerp(palette::cream, palette::pink, 0.35f);
constexpr Color tanned = Lerp(palette::sand, palette::brick, 0.3f);

// The place in this list is the number that callers pass, so reordering the rows changes the looks
// of people already placed.
constexpr std::array<Colourway, 6> colourways{{{fair, palette::wood, palette::red, palette::slate},
                                               {tanned, palette::ink, palette::yellow, palette::teal},
                                               {palette::wood, palette::ink, palette::white, palette::brick},
                                               {fair, palette::yellow, palette::leaf, palette::wood},
                                               {tanned, palette::steel, palette::pink, palette::indigo},
                                               {fair, palette::brick, palette::teal, palette::sand}}};

// Measures are relative to the head bone, since PersonSkin calls this inside AtBone.
void AddHead(Sculptor& model, const Colourway& colours)
{
    model.Use(colours.skin).Rod({0, -0.09f, 0}, {0, 0.03f, 0}, 0.055f, 0.055f, 5);
    model.Ellipsoid({0, 0.14f, 0.01f}, {0.165f, 0.18f, 0.16f}, 8);
    model.Stud(colours.skin.Shaded(0.92f), {0, 0.115f, 0.15f}, {0.026f, 0.034f}, 0.04f, 3);
    model.At({0, 0.062f, 0.141f}, Euler(20, 0, 180), [&] {
        model.Stud(palette::brick.Shaded(0.7f), {}, {0.045f, 0.016f}, 0.004f, 5);
    });
    model.Eyes({0.066f, 0.16f, 0.147f}, {.radius = 0.031f, .outwards = 18.0f, .pupil = 0.72f, .isStern = false});
    model.At({0, 0.17f, -0.005f}, Euler(-30, 0, 0), [&] {
        // The profile pairs a radius with a height. It starts as wide as the head, 0.165, swells
        // to 0.19 and closes at radius 0 on the crown.
        model.Use(colours.hair).Lathe({{0.165f, -0.03f}, {0.19f, 0.03f}, {0.15f, 0.13f}, {0, 0.185f}}, 8);
    });
}

void AddTie(Sculptor& model, const Color& cloth)
{
    // Binding to the chest makes the tie follow it, but the place is still measured from the
    // ground, hence the height of 1.3.
    model.Bind(model.On(bone::chest)).At({0, 1.3f, 0.112f}, [&] {
        model.Use(cloth).Extrude({{-0.018f, 0}, {0.018f, 0}, {0.036f, -0.2f}, {0, -0.25f}, {-0.036f, -0.2f}}, 0.03f);
    });
}

void AddSkirtAndLongHair(Sculptor& model, const Colourway& colours)
{
    // The skirt hangs on the pelvis alone, so it swings with the hips and does not bend with the
    // legs.
    model.Bind(model.On(bone::pelvis)).Use(colours.bottom).Lathe({{0.29f, 0.55f}, {0.2f, 0.8f}, {0.125f, 0.97f}}, 8);
    model.AtBone(bone::head, [&] {
        model.Loft({{{0, 0.24f, -0.05f}, {0.18f, 0.13f}, colours.hair},
                    {{0, 0.08f, -0.07f}, {0.21f, 0.14f}},
                    {{0, -0.1f, -0.1f}, {0.19f, 0.08f}}},
                   {.sides = 6, .up = axis::forward});
    });
}

MeshPtr PersonSkin(const Colourway& colours, bool isWoman)
{
    const Anatomy& anatomy = HumanAnatomy();
    // Under a skirt the legs are bare, so the bottom colour goes to the skirt instead.
    const Color legwear = isWoman ? colours.skin : colours.bottom;
    Sculptor model(MakeSkeleton(anatomy));
    AddBipedBody(model, anatomy,
                 {.shirt = colours.top,
                  .forearms = isWoman ? colours.skin : colours.top,
                  .hands = colours.skin,
                  .trousers = legwear,
                  .shins = legwear,
                  .feet = isWoman ? colours.top.Shaded(0.8f) : palette::hoof,
                  .hips = isWoman ? Vec2(0.15f, 0.11f) : Vec2(0.18f, 0.125f),
                  .waist = isWoman ? Vec2(0.13f, 0.1f) : Vec2(0.175f, 0.125f),
                  .shoulders = isWoman ? Vec2(0.19f, 0.12f) : Vec2(0.21f, 0.125f),
                  .handRadius = 0.058f,
                  .footSize = {0.11f, 0.1f, 0.26f}});
    model.AtBone(bone::head, [&] { AddHead(model, colours); });
    AddStretchingNeck(model, anatomy, colours.skin, 0.05f);
    if (isWoman)
        AddSkirtAndLongHair(model, colours);
    else
        AddTie(model, colours.bottom);
    return model.Skin();
}

ControllerPtr PersonController()
{
    const Anatomy& anatomy = HumanAnatomy();
    // A local copy of the shared biped clips, to which the two social ones are added.
    EnemyClips clips = BipedClips(anatomy);
    clips.greet = GreetClip(anatomy);
    clips.dance = DanceClip(anatomy);
    return EnemyAnimation(clips);
}

std::vector<CreatureBlueprint> Residents()
{
    const Anatomy& anatomy = HumanAnatomy();
    const EnemyClips clips = BipedClips(anatomy);
    const ControllerPtr controller = ResidentAnimation(anatomy, {.gaits = clips.gaits, .attack = clips.attack});
    std::vector<CreatureBlueprint> people;
    for (const Colourway& colours : colourways) {
        // Men and women alternate, which gives twelve blueprints: 0 is the man of the first
        // colourway, 1 the woman of the same, and 7 the woman of the fourth.
        for (bool isWoman : {false, true})
            people.push_back(MakeBlueprint(anatomy, PersonSkin(colours, isWoman), controller));
    }
    return people;
}

std::vector<CreatureBlueprint> Wardrobe(bool isWoman)
{
    // Static, so the men's and the women's list share one controller although each comes from its
    // own call.
    static const ControllerPtr controller = PersonController();
    std::vector<CreatureBlueprint> people;
    for (const Colourway& colours : colourways)
        people.push_back(MakeBlueprint(HumanAnatomy(), PersonSkin(colours, isWoman), controller));
    return people;
}

} // namespace

Creature AddTownsman(SceneObject& body, int colourway)
{
    static const std::vector<CreatureBlueprint> men = Wardrobe(false);
    // The cast keeps a negative number in range instead of indexing before the list. With six men,
    // 7 gives 1, and -1 becomes 4294967295, which gives 3.
    return AddCreature(body, men[unsigned(colourway) % men.size()]);
}

Creature AddTownswoman(SceneObject& body, int colourway)
{
    static const std::vector<CreatureBlueprint> women = Wardrobe(true);
    return AddCreature(body, women[unsigned(colourway) % women.size()]);
}

Creature AddResidentPerson(SceneObject& body, int colourway)
{
    static const std::vector<CreatureBlueprint> people = Residents();
    // Here the number picks the sex as well: after wrapping by twelve, an even one is a man and an
    // odd one a woman.
    return AddCreature(body, people[unsigned(colourway) % people.size()]);
}

} // namespace vorrel

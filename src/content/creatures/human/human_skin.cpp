/*
 * Sculpts the human's starting mesh on a skeleton taken from HumanAnatomy(). The shared biped body
 * goes on first, then the head and the hood at their own bones, so their coordinates are offsets
 * from those bones, and Skin() turns the whole into a mesh. Nothing is kept between calls: a
 * second call sculpts the mesh again.
 */
#include "content/creatures/human/human_skin.h"

#include "content/creatures/human.h"
#include "content/creatures/rig/biped_body.h"

namespace vorrel {
namespace {

constexpr Color skin = Lerp(palette::cream, palette::pink, 0.3f);
constexpr Color hair = palette::wood;
constexpr Color top = palette::teal;
constexpr Color jeans = palette::indigo;

void AddHead(Sculptor& model)
{
    model.Use(skin).Rod({0, -0.09f, 0}, {0, 0.03f, 0}, 0.055f, 0.055f, 5);
    model.Ellipsoid({0, 0.14f, 0.01f}, {0.16f, 0.18f, 0.16f}, 8);
    model.Stud(skin.Shaded(0.92f), {0, 0.115f, 0.15f}, {0.024f, 0.032f}, 0.04f, 3);
    model.At({0, 0.06f, 0.141f}, Euler(20, 0, 180), [&] {
        model.Stud(palette::brick.Shaded(0.75f), {}, {0.042f, 0.014f}, 0.004f, 5);
    });
    model.Eyes({0.064f, 0.165f, 0.146f}, {.radius = 0.03f, .outwards = 18.0f, .pupil = 0.7f, .isStern = false});
    // The cap of hair tips by 20 degrees about x. Its widest ring, 0.19, stands clear of the 0.16
    // half-width of the skull, and the last point at radius 0 closes the crown.
    model.At({0, 0.2f, -0.02f}, Euler(-20, 0, 0), [&] {
        model.Use(hair).Lathe({{0.168f, -0.05f}, {0.19f, 0.02f}, {0.17f, 0.1f}, {0.08f, 0.17f}, {0, 0.18f}}, 9);
    });
}

void AddHood(Sculptor& model)
{
    model.AtBone(bone::chest, [&] {
        model.Use(top.Shaded(0.85f)).Loft({{{0, 0.3f, -0.1f}, {0.17f, 0.06f}}, {{0, 0.36f, -0.14f}, {0.14f, 0.05f}}},
                                          {.sides = 6, .up = axis::forward});
    });
}

} // namespace

MeshPtr HumanSkin()
{
    const Anatomy& anatomy = HumanAnatomy();
    Sculptor model(MakeSkeleton(anatomy));
    AddBipedBody(model, anatomy,
                 {.shirt = top,
                  .forearms = top,
                  .hands = skin,
                  .trousers = jeans,
                  .shins = jeans,
                  .feet = palette::white,
                  .hips = {0.17f, 0.12f},
                  .waist = {0.165f, 0.12f},
                  .shoulders = {0.205f, 0.125f},
                  .handRadius = 0.058f,
                  .footSize = {0.11f, 0.1f, 0.27f}});
    model.AtBone(bone::head, [&] { AddHead(model); });
    AddHood(model);
    return model.Skin();
}

} // namespace vorrel

/*
 * Models a walking robot with a deer at its controls, and the plates, portal veil, cable, shutter
 * and exhibits around it, out of simple solids. The robot's parts and the dust puff take no
 * parameters, so each is built on the first call and the same mesh is returned from then on; the
 * functions that take a size, a colour or a room build a new mesh at every call. Thigh and shin
 * run along +X from a joint at the origin, and their lengths come from the robot's shared
 * dimensions. A paint stays in use for the shapes that follow until the next one is chosen.
 */
#include "content/robot/robot_models.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::models {
namespace {

using namespace palette;

constexpr Color hull = Lerp(steel, white, 0.25f);
constexpr Color frame = slate;
constexpr Color joint = Lerp(slate, ink, 0.5f);
const Paint lamp{yellow, 0.9f, 1.0f};
const Paint visor{cyan, 0.7f, 1.0f};

/// A bolt-round joint with an axle along Z.
void Hinge(ModelBuilder& model, const Vec3& at, float radius, float width)
{
    model.Use(joint).Rod(at - Vec3(0, 0, width / 2), at + Vec3(0, 0, width / 2), radius, radius, 8);
    // The axle is thinner than the joint but 0.02 longer at each end, or it would be buried: for a
    // width of 0.5 the joint ends at 0.25 and the axle at 0.27.
    model.Use(yellow).Rod(at - Vec3(0, 0, width / 2 + 0.02f), at + Vec3(0, 0, width / 2 + 0.02f), radius * 0.4f,
                          radius * 0.4f, 6);
}

/// Hazard stripes across a plate of armour that faces +X.
void Stripes(ModelBuilder& model, const Vec3& centre, float width, int count)
{
    for (int i = 0; i < count; ++i) {
        // Centres the row on centre.z with the stripes edge to edge. Seven across 1.3 are 0.186
        // wide each, the first centred at -0.557, so the row ends at 0.65 on either side. An odd
        // count begins and ends in yellow.
        const float z = centre.z + (float(i) - float(count - 1) / 2) * width / float(count);
        model.Use(i % 2 ? ink : yellow).Box({centre.x, centre.y, z}, {0.04f, 0.16f, width / float(count)});
    }
}

// Coordinates are in the torso's frame, less the lift that RobotTorso applies around this call.
void CockpitRider(ModelBuilder& model)
{
    // The deer at the controls: head, muzzle, ears and branched antlers above the dash.
    model.Use(deerCoat).Ellipsoid({0.55f, 1.35f, 0}, {0.22f, 0.2f, 0.17f}, 8);
    model.Ellipsoid({0.78f, 1.3f, 0}, {0.14f, 0.1f, 0.1f}, 6);
    model.Use(ink).Ellipsoid({0.9f, 1.3f, 0}, {0.03f, 0.03f, 0.04f}, 4);
    model.Mirrored([&](int) {
        model.Use(ink).Ellipsoid({0.7f, 1.42f, 0.12f}, {0.03f, 0.035f, 0.02f}, 4);
        model.Use(deerCoat).Ellipsoid({0.45f, 1.5f, 0.2f}, {0.06f, 0.03f, 0.1f}, 4);
        model.Use(antler).Rod({0.5f, 1.52f, 0.08f}, {0.46f, 1.85f, 0.22f}, 0.025f, 0.018f, 4);
        // This tine starts on the main beam, a little over halfway up, and the next one starts
        // exactly at the beam's tip; move the beam and both have to follow.
        model.Rod({0.47f, 1.72f, 0.17f}, {0.62f, 1.86f, 0.2f}, 0.016f, 0.012f, 4);
        model.Rod({0.46f, 1.85f, 0.22f}, {0.4f, 1.98f, 0.34f}, 0.016f, 0.01f, 4);
    });
}

} // namespace

MeshPtr RobotTorso()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        // Only the hull boxes follow this size. The cockpit, visor, lamps and exhausts stand at
        // fixed coordinates and need moving by hand if it changes.
        const Vec3 size = robot::bodySize;
        // Hull: a deep chest on a hip block, the cockpit in the upper front.
        model.Use(hull).Box({-0.1f, 0.25f, 0}, {size.x - 0.3f, size.y - 0.7f, size.z}, 0.18f);
        model.Use(frame).Box({0, -0.5f, 0}, {1.3f, 0.5f, 2.0f}, 0.1f);
        model.Use(hull).Box({-0.25f, 0.95f, 0}, {1.3f, 0.4f, size.z - 0.2f}, 0.12f);
        // Cockpit: an open tub with a tinted windscreen and a roll bar, the rider at the controls.
        model.Use(frame).Box({0.5f, 1.1f, 0}, {0.95f, 0.3f, 1.1f}, 0.05f);
        // The pane is drawn about its own centre, so the 20 degree lean turns it in place.
        model.At({0.98f, 1.38f, 0}, Euler(0, 0, 20), [&] {
            model.Use({Lerp(glass, cyan, 0.4f), 0.25f}).Box({}, {0.05f, 0.34f, 0.9f}, 0.02f);
        });
        model.Use(steel).Rod({0.15f, 1.2f, -0.5f}, {0.15f, 1.75f, -0.4f}, 0.04f, 0.04f, 5);
        model.Rod({0.15f, 1.2f, 0.5f}, {0.15f, 1.75f, 0.4f}, 0.04f, 0.04f, 5);
        // Joins the tops of the two posts, which lean in from 0.5 to 0.4 on either side.
        model.Rod({0.15f, 1.75f, -0.4f}, {0.15f, 1.75f, 0.4f}, 0.04f, 0.04f, 5);
        // Neck and rider are lifted together, so that the neck still ends inside the head.
        model.At({0, 0.12f, 0}, [&] {
            model.Use(deerCoat).Rod({0.4f, 1.0f, 0}, {0.52f, 1.3f, 0}, 0.13f, 0.1f, 6);
            CockpitRider(model);
        });
        // A visor of lamps across the chest: the robot's eyes.
        model.Use(ink).Box({0.86f, 0.45f, 0}, {0.08f, 0.32f, 1.4f}, 0.04f);
        model.Mirrored([&](int) {
            // The dark band's front face is at x 0.90, so eyes centred at 0.91 bulge out of it.
            model.Use(visor).Ellipsoid({0.91f, 0.47f, 0.35f}, {0.05f, 0.11f, 0.16f}, 6);
            model.Use(lamp).Ellipsoid({0.88f, -0.2f, 0.75f}, {0.06f, 0.06f, 0.06f}, 6);
            // Shoulder armour and a hip guard over each leg.
            model.Use(hull).Box({-0.1f, 0.7f, 1.05f}, {1.1f, 0.55f, 0.3f}, 0.08f);
            model.Use(frame).Box({0, -0.45f, 0.95f}, {0.9f, 0.45f, 0.2f}, 0.05f);
            model.Use(red).Box({-0.8f, 0.9f, 0.6f}, {0.3f, 0.08f, 0.25f});
        });
        Stripes(model, {0.87f, -0.05f, 0}, 1.3f, 7);
        // Exhausts and an antenna on the back.
        for (float z : {-0.45f, 0.45f})
            model.Use(joint).Rod({-1.05f, 0.5f, z}, {-1.15f, 1.4f, z}, 0.12f, 0.09f, 8);
        model.Use(steel).Rod({-0.6f, 1.15f, -0.6f}, {-0.7f, 2.1f, -0.6f}, 0.03f, 0.015f, 4);
        model.Use({red, 0.9f, 1.0f}).Ellipsoid({-0.7f, 2.12f, -0.6f}, Vec3(0.05f), 4);
        model.Use(white).Box({-0.2f, 0.35f, 0.97f}, {0.7f, 0.22f, 0.02f});
        return model.Finish();
    }();
    return mesh;
}

MeshPtr RobotThigh()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        const float length = robot::thigh;
        Hinge(model, {}, 0.3f, 0.5f);
        // Covers the thigh from 0.1 to 0.8 of its length, which leaves room for the hinges at both
        // ends.
        model.Use(hull).Box({length * 0.45f, 0, 0}, {length * 0.7f, 0.42f, 0.36f}, 0.08f);
        model.Use(frame).Box({length * 0.45f, 0.22f, 0}, {length * 0.6f, 0.06f, 0.4f});
        // A piston along the outside.
        model.Use(steel).Rod({0.2f, -0.26f, 0}, {length - 0.3f, -0.26f, 0}, 0.07f, 0.07f, 6);
        // The sleeve is thicker than the rod and stops at 0.55 of the length. Bare rod shows
        // beyond it only while the thigh is longer than about 0.67.
        model.Use(joint).Rod({0.25f, -0.26f, 0}, {length * 0.55f, -0.26f, 0}, 0.11f, 0.11f, 6);
        Hinge(model, {length, 0, 0}, 0.24f, 0.44f);
        return model.Finish();
    }();
    return mesh;
}

MeshPtr RobotShin()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        const float length = robot::shin;
        // No hinge at this end: the thigh's mesh already carries the one for the knee.
        model.Use(frame).Rod({0, 0, 0}, {length, 0, 0}, 0.2f, 0.14f, 8);
        model.Use(hull).Box({length * 0.35f, 0.05f, 0}, {length * 0.5f, 0.34f, 0.3f}, 0.07f);
        // Slightly wider than the armour and standing 0.025 above its top face, so that no two
        // faces coincide.
        model.Use(yellow).Box({length * 0.35f, 0.23f, 0}, {length * 0.3f, 0.03f, 0.31f});
        Hinge(model, {length, 0, 0}, 0.16f, 0.34f);
        return model.Finish();
    }();
    return mesh;
}

MeshPtr RobotFoot()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        // Heights are fractions of this, which keeps the sole at 0 and the ankle's top at the full
        // height whatever its value.
        const float h = robot::footHeight;
        // A wide splayed foot: a heel block and three toes, the sole at height 0.
        model.Use(frame).Box({-0.05f, h * 0.45f, 0}, {0.6f, h * 0.9f, 0.55f}, 0.05f);
        model.Use(joint).Rod({0, h * 0.6f, 0}, {0, h, 0}, 0.12f, 0.1f, 6);
        for (float angle : {-28.0f, 0.0f, 28.0f}) {
            // Each toe is drawn along Z; the added 90 degrees lays it along X, opposite the heel
            // spur, and the angle fans it out from there.
            model.At({0.1f, 0, 0}, Yaw(angle + 90), [&] {
                model.Use(hull).Box({0, h * 0.3f, 0.32f}, {0.2f, h * 0.6f, 0.5f}, 0.04f);
                model.Use(ink).Box({0, h * 0.1f, 0.6f}, {0.16f, h * 0.2f, 0.1f}, 0.02f);
            });
        }
        model.Use(hull).Box({-0.42f, h * 0.3f, 0}, {0.24f, h * 0.6f, 0.3f}, 0.04f);
        return model.Finish();
    }();
    return mesh;
}

MeshPtr RobotGun()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(frame).Box({0.1f, 0, 0}, {0.8f, 0.42f, 0.4f}, 0.06f);
        model.Use(joint).Rod({-0.1f, 0, -0.3f}, {-0.1f, 0, 0.3f}, 0.18f, 0.18f, 8);
        // Twin barrels with a muzzle brake.
        for (float y : {-0.1f, 0.1f}) {
            model.Use(steel).Rod({0.4f, y, 0}, {1.6f, y, 0}, 0.07f, 0.06f, 8);
            // The brake is wider than the barrel and runs from 1.5 to 1.72, so it hides the
            // barrel's end at 1.6.
            model.Use(ink).Rod({1.5f, y, 0}, {1.72f, y, 0}, 0.09f, 0.09f, 8);
        }
        model.Use(yellow).Box({0.1f, 0.23f, 0}, {0.5f, 0.04f, 0.3f});
        model.Use(lamp).Ellipsoid({0.2f, 0.1f, 0.21f}, {0.05f, 0.05f, 0.02f}, 4);
        return model.Finish();
    }();
    return mesh;
}

MeshPtr DustPuff()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(Lerp(sand, white, 0.4f)).Ellipsoid({}, {0.28f, 0.2f, 0.25f}, 5);
        model.Use(sand).Ellipsoid({0.18f, 0.08f, 0.1f}, {0.16f, 0.12f, 0.14f}, 4);
        return model.Finish();
    }();
    return mesh;
}

MeshPtr PressurePlate(float radius, const Color& keyColor)
{
    // It stands a little proud of its rim and sinks level with the ground when pressed.
    ModelBuilder model;
    // Its widest radius, 0.86 of the whole, must stay under the rim's inner 0.88: at radius 2 that
    // leaves a gap of 4 cm to slide in.
    model.Use(Lerp(steel, white, 0.3f)).Rod({0, -0.2f, 0}, {0, 0.1f, 0}, radius * 0.86f, radius * 0.82f, 16);
    model.Use({keyColor, 0.4f, 0.8f}).Rod({0, 0.1f, 0}, {0, 0.12f, 0}, radius * 0.45f, radius * 0.45f, 16);
    // Lies 0.005 above the coloured disc and covers its middle, so the key's colour shows as a
    // ring, from 0.6 to 0.9 m out at radius 2.
    model.Use(ink).Rod({0, 0.11f, 0}, {0, 0.125f, 0}, radius * 0.3f, radius * 0.3f, 16);
    return model.Finish();
}

MeshPtr PlateRim(float radius)
{
    ModelBuilder model;
    // Points are radius and height. The last repeats the first to close the profile, which gives
    // the ring an inner wall and an underside.
    model.Use(slate).Lathe(
        {{radius * 0.88f, -0.1f}, {radius, -0.1f}, {radius, 0.12f}, {radius * 0.88f, 0.06f}, {radius * 0.88f, -0.1f}},
        18);
    for (int i = 0; i < 8; ++i) {
        const float angle = Radians(45.0f * float(i));
        // 0.94 is midway between the rim's inner and outer edges. With eight blocks the two
        // colours still alternate where the circle closes.
        const Vec3 at{std::sin(angle) * radius * 0.94f, 0.1f, std::cos(angle) * radius * 0.94f};
        model.Use(i % 2 ? ink : yellow).Box(at, {0.2f, 0.04f, 0.2f});
    }
    return model.Finish();
}

MeshPtr PortalVeil(float radius)
{
    ModelBuilder model;
    // The discs are rods along Y, hence the quarter turn. The centre sits 1 m lower than the
    // radius, so for a radius of 3 it is at height 2.
    model.At({0, radius - 1.0f, 0}, Euler(90, 0, 0), [&] { // The frame's opening, which faces along Z.
        model.Use({cyan, 1.0f, 1.0f}).Rod({0, -0.03f, 0}, {0, 0.03f, 0}, radius * 0.95f, radius * 0.95f, 24);
        // Each smaller disc is thicker than the one around it, so it shows on both faces of the
        // veil.
        model.Use({magenta, 1.0f, 1.0f}).Rod({0, -0.05f, 0}, {0, 0.05f, 0}, radius * 0.55f, radius * 0.55f, 20);
        model.Use({white, 1.0f, 1.0f}).Rod({0, -0.07f, 0}, {0, 0.07f, 0}, radius * 0.2f, radius * 0.2f, 12);
    });
    return model.Finish();
}

MeshPtr GroundCable(float length)
{
    ModelBuilder model;
    // Starts at the origin and runs along +Z, resting on the ground, so a caller places one end
    // and turns it towards the other.
    model.Use(white).Box({0, 0.05f, length / 2}, {0.22f, 0.1f, length}, 0.03f);
    return model.Finish();
}

MeshPtr RoomShutter(const Vec2& doorway, const Color& color)
{
    ModelBuilder model;
    const int slats = 8;
    for (int i = 0; i < slats; ++i) {
        // Centre of each slat: a doorway 4 m high gives slats every 0.5 m, at 0.25, 0.75 and on to
        // 3.75. Each is 0.02 shorter than its share to leave a gap, so the doorway must be higher
        // than 0.16.
        const float y = doorway.y * (float(i) + 0.5f) / float(slats);
        model.Use(i % 2 ? Lerp(color, white, 0.3f) : color)
            .Box({0, y, 0}, {doorway.x, doorway.y / slats - 0.02f, 0.12f});
    }
    // A big padlock with a keyhole in the middle.
    model.Use(steel).Lathe({{0.0f, 0.0f}, {0.32f, 0.0f}, {0.32f, 0.12f}, {0.0f, 0.12f}}, 12);
    model.At({0, doorway.y * 0.45f, 0.12f}, [&] { // On the street side.
        model.Use(yellow).Box({0, 0, 0}, {0.6f, 0.5f, 0.14f}, 0.05f);
        model.Use(steel).Rod({-0.2f, 0.25f, 0}, {-0.2f, 0.5f, 0}, 0.05f, 0.05f, 6);
        model.Rod({0.2f, 0.25f, 0}, {0.2f, 0.5f, 0}, 0.05f, 0.05f, 6);
        model.Rod({-0.2f, 0.5f, 0}, {0.2f, 0.5f, 0}, 0.05f, 0.05f, 6);
        // Reaches 0.02 past the padlock's front face at 0.07, or the keyhole would not show.
        model.Use(ink).Box({0, 0.02f, 0.08f}, {0.08f, 0.2f, 0.02f});
    });
    return model.Finish();
}

MeshPtr ShowingExhibit(int room)
{
    ModelBuilder model;
    model.Use(white).Box({0, 0.45f, 0}, {1.2f, 0.9f, 1.2f}, 0.05f);
    model.Use({yellow, 0.5f, 1.0f}).Box({0, 0.92f, 0}, {1.0f, 0.04f, 1.0f});
    // Exhibits are drawn from height 0 up, and this sets them just above the lit panel, whose top
    // is at 0.94.
    model.At({0, 0.95f, 0}, [&] {
        switch (room) {
        case 0: // A little aeroplane.
            model.Use(red).Rod({0, 0.5f, -0.6f}, {0, 0.5f, 0.6f}, 0.14f, 0.06f, 8);
            // One box through the fuselage makes both wings.
            model.Use(white).Box({0, 0.5f, 0.05f}, {1.4f, 0.04f, 0.3f});
            model.Box({0, 0.65f, -0.5f}, {0.04f, 0.3f, 0.16f});
            model.Use(ink).Box({0, 0.5f, 0.62f}, {0.5f, 0.05f, 0.02f});
            model.Use(steel).Rod({0, 0, 0}, {0, 0.45f, 0}, 0.03f, 0.03f, 4);
            break;
        case 1: // A pair of boots.
            model.Mirrored([&](int) {
                model.Use(brick).Box({0.2f, 0.3f, 0}, {0.22f, 0.6f, 0.26f}, 0.05f);
                model.Box({0.2f, 0.07f, 0.14f}, {0.22f, 0.14f, 0.42f}, 0.05f);
                model.Use(ink).Box({0.2f, 0.01f, 0.1f}, {0.24f, 0.03f, 0.5f});
            });
            break;
        case 2: // A palm under a low sun.
            model.Use(wood).Rod({0, 0, 0}, {0.1f, 1.1f, 0}, 0.07f, 0.05f, 6);
            for (float angle : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f}) {
                // The pivot is the top of the trunk, so the five leaves spread from there; it has
                // to match the trunk's end above.
                model.At({0.1f, 1.1f, 0}, Yaw(angle), [&] {
                    model.Use(leaf).Box({0, -0.05f, 0.3f}, {0.14f, 0.03f, 0.6f});
                });
            }
            model.Use({orange, 0.8f, 1.0f}).Ellipsoid({-0.35f, 0.6f, -0.3f}, Vec3(0.25f), 8);
            break;
        // Any number other than 0, 1 or 2 lands here, so no plinth is left empty.
        default: // A fish on a stand.
            model.Use(steel).Rod({0, 0, 0}, {0, 0.4f, 0}, 0.03f, 0.03f, 4);
            model.Use(blue).Ellipsoid({0, 0.6f, 0}, {0.12f, 0.22f, 0.45f}, 8);
            model.Use(Lerp(blue, white, 0.5f)).Ellipsoid({0, 0.55f, 0.05f}, {0.1f, 0.14f, 0.35f}, 6);
            model.Use(blue).Box({0, 0.6f, -0.55f}, {0.03f, 0.3f, 0.18f});
            model.Use(ink).Ellipsoid({0.1f, 0.66f, 0.3f}, Vec3(0.03f), 4);
            break;
        }
    });
    return model.Finish();
}

} // namespace vorrel::models

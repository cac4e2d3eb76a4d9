#pragma once

#include "engine/render/mesh.h"

/// The walking robot and the works' story props. Limb parts run along +X from their joint, as the walker's limbs
/// carry them; the robot faces +X.
namespace vorrel::models {

/// The robot's sizes, which its template's limbs and the models share.
namespace robot {
constexpr float thigh = 1.7f;
constexpr float shin = 1.7f;
constexpr float footHeight = 0.25f;           ///< From the sole to the ankle joint.
constexpr float bodyHeight = 3.2f;            ///< Of the body's origin above the ground when it stands.
constexpr Vec3 hip{0.0f, -0.45f, 0.85f};      ///< The left hip in body space; the right one mirrors it in Z.
constexpr Vec3 seat{0.55f, 1.05f, 0.0f};      ///< Where the rider's feet go.
constexpr Vec3 gunMount{0.3f, 0.95f, -1.25f}; ///< On the right shoulder.
constexpr Vec3 bodySize{2.2f, 2.1f, 1.9f};
} // namespace robot

MeshPtr RobotTorso();
MeshPtr RobotThigh();
MeshPtr RobotShin();
MeshPtr RobotFoot();
MeshPtr RobotGun();
MeshPtr DustPuff();

/// A plate that sinks into its rim; `keyColor` marks which body may press it.
MeshPtr PressurePlate(float radius, const Color& keyColor);
MeshPtr PlateRim(float radius);

/// A glowing ring across the portal's opening.
MeshPtr PortalVeil(float radius);

/// A cable along the ground from a plate to what it powers, `length` metres along +Z.
MeshPtr GroundCable(float length);

/// The shutter over a showing room's doorway, with a keyhole, and what the open room shows.
MeshPtr RoomShutter(const Vec2& doorway, const Color& color);
MeshPtr ShowingExhibit(int room);

} // namespace vorrel::models

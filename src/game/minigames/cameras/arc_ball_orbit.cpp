/*
 * Moves a camera over a sphere round the origin and keeps it facing the centre. Orbit needs mouseX
 * and mouseZ set beforehand, and calls Zoom before easing the radius, so a zoom starts to show in
 * the same frame.
 */
#include "game/minigames/cameras/arc_ball_orbit.h"

#include <algorithm>

namespace vorrel {

namespace {

constexpr float turnPerInput = 0.25f; ///< Of the radius, for an input of 1.

} // namespace

void ArcBallOrbit::OnCreated()
{
    Object().SetPosition({radius, 0, 0});
    Object().SetRotation(LookRotation(-Object().Position(), up));
}

void ArcBallOrbit::Orbit(float easing)
{
    newPosition = Object().Position();
    newPosition += right * mouseX * radius * turnPerInput - up * mouseZ * radius * turnPerInput;
    newPosition = Normalized(newPosition);
    // Both axes are rebuilt from the new direction and the last up, so they stay square to the
    // view as the camera moves round.
    right = Normalized(glm::cross(up, newPosition));
    up = Normalized(glm::cross(newPosition, right));
    Zoom();
    radius = Lerp(radius, targetRadius, easing);
    Object().SetPosition(radius * newPosition);
    Object().SetRotation(LookRotation(-newPosition, up));
}

void ArcBallOrbit::ZoomIn(float factor)
{
    targetRadius = std::max(targetRadius / factor, minRadius);
}

void ArcBallOrbit::ZoomOut(float factor)
{
    targetRadius = std::min(targetRadius * factor, maxRadius);
}

} // namespace vorrel

/*
 * UpdateMe moves the base and turns the upper arm only while the player is outside the radius read
 * at the start, but places the lower arm under the upper one either way.
 */
#include "game/mechanisms/props/developing_area.h"

#include "engine/time/clock.h"
#include "game/core/transform_extension.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"

#include <algorithm>

namespace vorrel {

void DevelopingArea::OnFirstFrame()
{
    if (VorrelManager* hub = VorrelManager::Instance(); hub && hub->VHitboxScript)
        vHitBox = hub->VHitboxScript->Object();
    r = Object().LocalScale().x * 0.5f;
    if (buttomArm)
        armY = buttomArm->Position().y;
}

void DevelopingArea::UpdateMe()
{
    if (vHitBox && developper && Distance(vHitBox->Position(), Object().Position()) > r) {
        const Vec3 player = vHitBox->Position();
        const Vec3 away = Normalized(player - Object().Position());
        // With the area at 0, the player at 5 and a distance of 2, the base heads for 7.
        const Vec3 goal = player + away * distance;
        // The clamp keeps a long frame from carrying the base past its goal.
        developper->SetPosition(Lerp(developper->Position(), goal, std::clamp(Time().Delta() * speed, 0.0f, 1.0f)));
        if (topArm && lookTarget) {
            topArm->LookAt(lookTarget->Position());
            // LookAt may tilt the arm; clearing X and Z leaves the turn about Y.
            TransformExtension::SetLocalEulerAngleX(*topArm, 0.0f);
            TransformExtension::SetLocalEulerAngleZ(*topArm, 0.0f);
        }
    }
    if (topArm && buttomArm) {
        buttomArm->SetPosition(topArm->Position());
        TransformExtension::SetPositionY(*buttomArm, armY);
    }
}

} // namespace vorrel

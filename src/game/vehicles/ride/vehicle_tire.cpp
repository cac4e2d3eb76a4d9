/*
 * Turns the tyres to one fixed local Z angle, at once or by a tween, so a repeated call adds no
 * further turn.
 */
#include "game/vehicles/ride/vehicle_tire.h"

#include "game/core/transform_extension.h"
#include "kits/tween/tweens.h"

namespace vorrel {

void VehicleTire::ChangeTire_SF(bool withTween)
{
    for (SceneObject* tire : TireObjects()) {
        if (withTween) {
            const Vec3 angles = tire->LocalEulerAngles();
            tween::LocalRotate(*tire, Euler(angles.x, angles.y, TargetAngle), duration).SetEase(Ease::InQuad);
        } else {
            TransformExtension::SetEulerAngleZ(*tire, TargetAngle);
        }
    }
}

std::vector<SceneObject*> VehicleTire::TireObjects() const
{
    // The children stand in just for an empty list; a list whose entries are all null gives no
    // tyres.
    if (Tires.empty())
        return Object().Children();
    std::vector<SceneObject*> tires;
    for (const Ref<SceneObject>& tire : Tires) {
        if (tire)
            tires.push_back(tire.Get());
    }
    return tires;
}

} // namespace vorrel

/*
 * Stands two giraffes face to face by the paddock, each with a box collider and its own
 * `GiraffeFight`.
 */
#include "content/city/park_giraffes.h"

#include "content/city/city_places.h"
#include "content/creatures/bestiary.h"
#include "engine/physics/collider.h"
#include "game/mechanisms/props/giraffe_fight.h"

namespace vorrel::city {

void AddParkGiraffes(Scene& scene)
{
    constexpr float apart = 2.6f; ///< Between their shoulders: near enough for their necks to meet.
    const Place& paddock = place::parkAnimals;
    for (float side : {-1.0f, 1.0f}) {
        // The one at -1.3 turns by 90 degrees, towards +x, and the one at 1.3 by 270, towards -x.
        const Place at = paddock.Offset({side * apart * 0.5f, 0, -9.0f}, side * 90.0f + 180.0f);
        SceneObject& giraffe = scene.Add("Giraffe", at.position, at.Rotation());
        AddGiraffe(giraffe);
        auto& body = giraffe.Add<BoxCollider>();
        body.centre = {0, 1.3f, -0.1f};
        body.size = {0.9f, 2.6f, 1.8f};
        giraffe.Add<GiraffeFight>();
    }
}

} // namespace vorrel::city
